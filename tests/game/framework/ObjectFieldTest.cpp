// ObjectField and ObjectSpanField: a model object seen through the framework types back to the
// type it was made with and to no other, a base or derived class included.

#include "game/framework/IEventMessage.h"

#include <gtest/gtest.h>

#include <vector>

namespace ember::test {
namespace {

struct Pile {
  int value = 0;
};
struct Cell {
  int value = 0;
};
struct Base {
  int value = 0;
};
struct Derived : Base {};
class NeverDefined;  // a field may point at a type the visitor never sees whole

TEST(ObjectField, TypesBackOnlyToTheTypeItWasMadeWith) {
  const Pile pile{4};
  const ObjectField field = ObjectField::Of(&pile);
  EXPECT_EQ(field.As<Pile>(), &pile);
  EXPECT_EQ(field.Address(), &pile);
  EXPECT_EQ(field.As<Cell>(), nullptr) << "a type of the same layout";
  EXPECT_EQ(field.As<int>(), nullptr);

  const Derived derived;
  EXPECT_EQ(ObjectField::Of<Base>(&derived).As<Derived>(), nullptr) << "made as the base";
  EXPECT_EQ(ObjectField::Of<Base>(&derived).As<Base>(), &derived);
  EXPECT_EQ(ObjectField::Of(&derived).As<Base>(), nullptr) << "made as the derived class";

  const ObjectField none = ObjectField::Of<Pile>(nullptr);
  EXPECT_EQ(none.As<Pile>(), nullptr);
  EXPECT_EQ(none.Address(), nullptr);

  const auto* opaque = reinterpret_cast<const NeverDefined*>(&pile);
  EXPECT_EQ(ObjectField::Of(opaque).As<NeverDefined>(), opaque);
  EXPECT_EQ(ObjectField::Of(opaque).As<Pile>(), nullptr);
}

TEST(ObjectSpanField, TypesBackOnlyToTheTypeItWasMadeWith) {
  const std::vector<Pile> piles = {{1}, {2}, {3}};
  const ObjectSpanField field = ObjectSpanField::Of(std::span<const Pile>(piles));
  EXPECT_EQ(field.Size(), 3u);
  const std::span<const Pile> back = field.As<Pile>();
  EXPECT_EQ(back.data(), piles.data());
  EXPECT_EQ(back.size(), 3u);
  EXPECT_TRUE(field.As<Cell>().empty()) << "a type of the same layout";
  EXPECT_TRUE(field.As<int>().empty());

  const ObjectSpanField empty = ObjectSpanField::Of(std::span<const Pile>());
  EXPECT_EQ(empty.Size(), 0u);
  EXPECT_TRUE(empty.As<Pile>().empty());
}

// What a message hands a visitor arrives as the erased field, whatever the visitor overrides.
TEST(ObjectField, AVisitorSeesTheErasedFields) {
  struct Seen final : MessageFieldVisitor {
    const Pile* pile = nullptr;
    std::size_t cells = 0;
    void Field(std::string_view, ObjectField v) override { pile = v.As<Pile>(); }
    void Field(std::string_view, ObjectSpanField v) override { cells = v.As<Cell>().size(); }
  } seen;
  const Pile pile{7};
  const Cell cells[] = {{1}, {2}};
  MessageFieldVisitor& visitor = seen;
  visitor.Field("pile", ObjectField::Of(&pile));
  visitor.Field("cells", ObjectSpanField::Of(std::span<const Cell>(cells)));
  EXPECT_EQ(seen.pile, &pile);
  EXPECT_EQ(seen.cells, 2u);
}

}  // namespace
}  // namespace ember::test
