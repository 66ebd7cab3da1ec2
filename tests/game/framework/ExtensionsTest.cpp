// Extensions::AsRef: the object as the asked class, or std::bad_cast for null and another class.

#include "game/framework/Extensions.h"

#include <gtest/gtest.h>

namespace ember::test {
namespace {

struct Shape {
  virtual ~Shape() = default;
};
struct Square final : Shape {};
struct Circle final : Shape {};

TEST(Extensions, AsRefGivesTheSameObjectOrAnInvalidCast) {
  Square square;
  Shape* shape = &square;
  EXPECT_EQ(&Extensions::AsRef<Square>(shape), &square);
  Circle circle;
  Shape* other = &circle;
  EXPECT_THROW(Extensions::AsRef<Square>(other), std::bad_cast);
  EXPECT_THROW(Extensions::AsRef<Square>(static_cast<Shape*>(nullptr)), std::bad_cast);
}

}  // namespace
}  // namespace ember::test
