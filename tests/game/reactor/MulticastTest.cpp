// Multicast, the callback list behind a pile's split hook and the level manager's entry callbacks:
// the order of a raise while its handlers add and remove handlers. That a raise allocates nothing
// is measured by bench/ReactionBench.

#include "game/run/Multicast.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ember {
namespace {

using Calls = std::vector<std::string>;

// Both handlers get the same arguments, and the string is passed by const reference, so the first
// handler cannot alter what the second one sees.
TEST(Multicast, RaisesInSubscriptionOrderWithTheArguments) {
  Multicast<int, const std::string&> list;
  Calls calls;
  list.add([&](int n, const std::string& s) { calls.push_back("A" + std::to_string(n) + s); });
  list.add([&](int n, const std::string& s) { calls.push_back("B" + std::to_string(n) + s); });
  list.raise(1, "x");
  EXPECT_EQ(calls, (Calls{"A1x", "B1x"}));
}

// A removes itself in the first raise, yet B still follows directly. The second raise runs B and C
// alone.
TEST(Multicast, AHandlerRemovingItselfDoesNotSkipTheNextOne) {
  Multicast<> list;
  Calls calls;
  // The token is declared before add because the lambda captures it by reference. By the time the
  // handler runs, the assignment below has filled it in.
  Multicast<>::Token self = 0;
  self = list.add([&] {
    calls.push_back("A");
    list.remove(self);
  });
  list.add([&] { calls.push_back("B"); });
  list.add([&] { calls.push_back("C"); });
  list.raise();
  list.raise();
  EXPECT_EQ(calls, (Calls{"A", "B", "C", "B", "C"}));
  EXPECT_EQ(list.size(), 2u);
}

// A has run before B removes it, so it still appears once. C is dropped before its turn. In the
// second raise B removes the same two tokens again, which does nothing.
TEST(Multicast, RemovingAnotherSkipsALaterOneAndCannotUndoAnEarlierOne) {
  Multicast<> list;
  Calls calls;
  Multicast<>::Token first = 0;
  Multicast<>::Token last = 0;
  first = list.add([&] { calls.push_back("A"); });
  list.add([&] {
    calls.push_back("B");
    list.remove(first);  // already ran in this raise
    list.remove(last);   // not yet: skipped
  });
  last = list.add([&] { calls.push_back("C"); });
  list.raise();
  EXPECT_EQ(calls, (Calls{"A", "B"}));
  calls.clear();
  list.raise();
  EXPECT_EQ(calls, Calls{"B"});
}

TEST(Multicast, AHandlerAddedDuringARaiseWaitsForTheNextOne) {
  Multicast<> list;
  Calls calls;
  // The flag limits the adding to the first raise. Without it each raise would queue another
  // handler.
  bool added = false;
  list.add([&] {
    calls.push_back("A");
    if (added) return;
    added = true;
    list.add([&] { calls.push_back("new"); });
  });
  list.add([&] { calls.push_back("B"); });
  list.raise();
  EXPECT_EQ(calls, (Calls{"A", "B"}));
  EXPECT_EQ(list.size(), 3u) << "counted at once";
  calls.clear();
  list.raise();
  EXPECT_EQ(calls, (Calls{"A", "B", "new"}));
}

// The inner handler is added and removed within one raise, so it never runs and the size is 1
// after each raise.
TEST(Multicast, RemovingAHandlerThatWaitsDropsIt) {
  Multicast<> list;
  Calls calls;
  list.add([&] {
    const Multicast<>::Token waiting = list.add([&] { calls.push_back("never"); });
    list.remove(waiting);
  });
  list.raise();
  EXPECT_EQ(list.size(), 1u);
  list.remove(12345);  // unknown: nothing
  list.raise();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(list.size(), 1u);
}

// The removal and the addition made before the throw must both take effect, although the raise
// ends early. B is not reached in the first raise, so it appears once, from the second.
TEST(Multicast, AThrowingHandlerLeavesTheListUsable) {
  Multicast<> list;
  Calls calls;
  Multicast<>::Token thrower = 0;
  thrower = list.add([&] {
    list.remove(thrower);
    list.add([&] { calls.push_back("added"); });
    throw std::runtime_error("boom");
  });
  list.add([&] { calls.push_back("B"); });
  EXPECT_THROW(list.raise(), std::runtime_error);
  list.raise();
  EXPECT_EQ(calls, (Calls{"B", "added"}));
}

}  // namespace
}  // namespace ember
