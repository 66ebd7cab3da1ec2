// OpaqueRef: a handle gives its target back only as the class it was kept as, and never once the
// target is gone.

#include "game/run/OpaqueRef.h"

#include <gtest/gtest.h>

#include <optional>

namespace ember {
namespace {

struct Tab : eng::Referent {};
struct Cursor : eng::Referent {};
struct PluginTab : Tab {};

TEST(OpaqueRef, GivesTheTargetBackAsTheClassItWasKeptAs) {
  Tab tab;
  const OpaqueRef ref = OpaqueRef::Of<Tab>(&tab);
  EXPECT_TRUE(ref);
  EXPECT_EQ(ref.As<Tab>(), &tab);
  EXPECT_EQ(ref.As<const Tab>(), &tab);
  EXPECT_EQ(ref.As<Cursor>(), nullptr) << "another class reads null";
  EXPECT_EQ(ref.As<PluginTab>(), nullptr);

  PluginTab pluginTab;  // kept as its base, it reads back as the base only
  const OpaqueRef base = OpaqueRef::Of<Tab>(&pluginTab);
  EXPECT_EQ(base.As<Tab>(), &pluginTab);
  EXPECT_EQ(base.As<PluginTab>(), nullptr);
}

TEST(OpaqueRef, ReadsNullWhenUnsetClearedOrGone) {
  EXPECT_FALSE(OpaqueRef{});
  EXPECT_EQ(OpaqueRef{}.As<Tab>(), nullptr);
  EXPECT_EQ(OpaqueRef::Of<Tab>(nullptr).As<Tab>(), nullptr);

  Tab tab;
  OpaqueRef ref = OpaqueRef::Of<Tab>(&tab);
  ref = nullptr;
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.As<Tab>(), nullptr);

  std::optional<Cursor> cursor;
  cursor.emplace();
  const OpaqueRef kept = OpaqueRef::Of<Cursor>(&*cursor);
  const OpaqueRef copy = kept;
  cursor.reset();
  EXPECT_FALSE(kept);
  EXPECT_EQ(kept.As<Cursor>(), nullptr);
  EXPECT_EQ(copy.As<Cursor>(), nullptr) << "a copy sees the same end";
  Cursor next;  // a new object may reuse the slot; the old handle still reads null
  EXPECT_EQ(kept.As<Cursor>(), nullptr);
}

}  // namespace
}  // namespace ember
