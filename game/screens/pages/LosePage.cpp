// LosePage: the statistics text and the restart.

#include "game/screens/pages/LosePage.h"

#include "engine/core/World.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/text/TextRenderer.h"

#include "game/framework/EventBus.h"
#include "game/framework/Listener.h"
#include "game/framework/event/EnergyEvents.h"
#include "game/run/RunFlags.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/ui/AnimationTimelineController.h"
#include "game/ui/SimUI_Button.h"

#include <string>

namespace ember {

// Queues the loss statistics as a timeline step when the game is over, and reloads the current
// scene when restart is clicked. Both subscriptions are made in onStart and undone in onDestroy,
// with _listening recording that they exist.
void LosePage::onStart() {
  EventBus::AddListener<GameOverEvent>(Listener::Of<&LosePage::OnRecieveGameOver>(this));
  if (BTN_Restart)
    BTN_Restart->onClick.AddListener(SimUI_Button::SimEvent::Action::Of<&LosePage::OnClick_Restart>(this));
  _listening = true;
}

void LosePage::onDestroy() {
  if (!_listening) return;
  EventBus::RemoveListener<GameOverEvent>(Listener::Of<&LosePage::OnRecieveGameOver>(this));
  if (BTN_Restart)
    BTN_Restart->onClick.RemoveListener(SimUI_Button::SimEvent::Action::Of<&LosePage::OnClick_Restart>(this));
}

std::string LosePage::LoseText() {
  const RuntimeDataMgr* data = RuntimeDataMgr::Instance();
  if (!data) return {};
  // The jump count is one less than the depth, so a run lost at CurrentDeep 1 reports 0 jumps and
  // one lost at 4 reports 3.
  return "跃迁次数：" + std::to_string(data->CurrentDeep - 1) + "\n产出总能量数：" +
         std::to_string(data->TotalPowerGenerate) + "\n连锁反应最大层数：" +
         std::to_string(data->DeeperLayerWhenReaction) + "\n单次获得最高能量数：" +
         std::to_string(data->TopPowerGenerateOnce);
}

void LosePage::OnRecieveGameOver(GameOverEvent& /*message*/) {
  eng::Ref<LosePage> self = this;
  // A step: the statistics show after the replay queued before the loss, read as it ends.
  AnimationTimelineController::AddAnimation(
      0,
      [self] {
        // The step runs later from the queue, and the page may have been destroyed by then.
        if (!self) return;
        if (self->FBs_Lose) self->FBs_Lose->play();
        if (self->T_dis) self->T_dis->text = LoseText();
      },
      nullptr);
}

void LosePage::OnClick_Restart() {
  // Because the load waits for the end of the frame, both flags below are already set when the
  // reloaded scene starts.
  eng::Scenes::load(eng::world().currentScene());  // takes effect at the end of this frame
  RunFlags::IsGameOver = false;
  RunFlags::IsReplay = true;
}

}  // namespace ember
