// A dropped message's lists: the next message of its class starts empty, on the storage they left.

#include "tests/game/framework/BusTestSupport.h"

#include "game/framework/KeptCapacity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ember::test {
namespace {

// No game code sends it and nothing listens: every send drops it.
class ListProbeEvent final : public EventMessage<ListProbeEvent> {
 public:
  static constexpr std::string_view kClassName = "ListProbeEvent";
  KeptCapacity<std::vector<int>> values;
  KeptCapacity<std::string> text;
  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor&) const override {}
};

TEST_F(BusTest, DroppedMessageLeavesItsListsEmptyToTheNextOfItsClass) {
  constexpr std::size_t kCount = 100;
  ListProbeEvent* first = ReferencePool::Spawn<ListProbeEvent>();
  first->values.assign(kCount, 7);
  first->text = "a text longer than any short-string buffer";
  const ListProbeEvent copy = *first;
  EventBus::SendMessage(first);  // dropped: deleted, its members destroyed

  EXPECT_EQ(copy.values, std::vector<int>(kCount, 7)) << "a copy holds its own list";
  EXPECT_EQ(std::string(copy.text), "a text longer than any short-string buffer");
  ListProbeEvent* next = ReferencePool::Spawn<ListProbeEvent>();
  EXPECT_TRUE(next->values.empty()) << "built anew: nothing of the dropped message's values";
  EXPECT_TRUE(next->text.empty());
#if !EMBER_MESSAGE_MEMORY_UNCHECKED
  EXPECT_GE(next->values.capacity(), kCount) << "the storage outlived the dropped message";
  EXPECT_GE(next->text.capacity(), copy.text.size());
#endif
  EventBus::SendMessage(next);
}

}  // namespace
}  // namespace ember::test
