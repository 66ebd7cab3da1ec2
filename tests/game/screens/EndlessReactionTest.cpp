// A reaction that never calms, with the views listening: every inner pile at 2^31-1 splits in
// every layer up to the highest layer limit scene.json accepts. The tap must return, and what the
// display queue holds stays under its limit, so memory stays bounded whatever the data.

#include "tests/game/screens/ReactorScene.h"

#include "game/content/GameScene.h"
#include "game/framework/EventBus.h"
#include "game/framework/Listener.h"
#include "game/framework/ReferencePool.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/reactor/event/LevelEvents.h"
#include "game/reactor/event/ReactionEvents.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/ui/AnimationTimelineController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <malloc.h>

namespace {

using ember::AnimationTimelineController;
using views_test::ReactorScene;

constexpr std::int32_t kHugePile = std::numeric_limits<std::int32_t>::max();
// What the tap may leave allocated: the full queue (a quarter of a million steps), the layers'
// snapshots and what the steps played at once leave for the frame's end (about 120 MB here);
// an unbounded queue passed this long before the layer limit.
constexpr std::size_t kHeapBound = std::size_t{512} << 20;

std::size_t heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

struct Heard {
  int wins = 0;
  int ends = 0;
  void Win(ember::GameWinEvent&) { ++wins; }
  void End(ember::EndLinkEvent&) { ++ends; }
};

TEST(EndlessReaction, HugePilesAtTheHighestLayerLimitEndAndTheQueueStaysBounded) {
  ReactorScene scene;
  ember::RuntimeDataMgr::Instance()->MAX_LAYER = ember::kMaxLayerLimit;
  scene.enter("cross");  // its teaching plugin starts the chain
  scene.frames(3);
  ember::Map& map = ReactorScene::map();
  for (int x = 1; x <= 5; ++x) {
    for (int y = 1; y <= 5; ++y) {
      if (!map.GetElement({x, y})) map.SetElement({x, y}, ember::Element::New());
      map.GetElement({x, y})->SetModel(kHugePile);
    }
  }
  ReactorScene::send(ember::ReferencePool::Spawn<ember::MapInitEvent>()->Set(&map));  // the views show them
  scene.frames(3);

  Heard heard;
  ember::EventBus::AddListener<ember::GameWinEvent>(ember::Listener::Of<&Heard::Win>(&heard));
  ember::EventBus::AddListener<ember::EndLinkEvent>(ember::Listener::Of<&Heard::End>(&heard));
  const std::size_t before = heapInUse();
  scene.react();
  const std::size_t after = heapInUse();
  ember::EventBus::RemoveListener<ember::GameWinEvent>(ember::Listener::Of<&Heard::Win>(&heard));
  ember::EventBus::RemoveListener<ember::EndLinkEvent>(ember::Listener::Of<&Heard::End>(&heard));

  EXPECT_EQ(heard.wins, 1) << "the reaction ran into the layer limit";
  EXPECT_EQ(heard.ends, 1);
  EXPECT_EQ(map.LayerStateCount(), ember::kMaxLayerLimit);
  EXPECT_EQ(ReactorScene::waitingSteps(), AnimationTimelineController::kMaxWaitingSteps)
      << "the views queued more than the queue holds; the oldest were played at once";
  // mallinfo2 reads nothing under a sanitizer's own allocator; the queue's count holds there too.
  if (before != 0 || after != 0) {
    EXPECT_LT(after > before ? after - before : 0, kHeapBound);
  }

  scene.frames(3);  // the replay goes on from the steps that are left
  EXPECT_TRUE(AnimationTimelineController::GetIsAnimationRunning() || ReactorScene::waitingSteps() > 0);
}

}  // namespace
