// LosePage: when the run is lost it shows the run statistics (as a display step, behind what the
// screens queued before) and offers a restart, which reloads the scene as a replayed run.
// Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace eng {
class FeedbackPlayer;
class TextRenderer;
}  // namespace eng

namespace ember {

class GameOverEvent;
class SimUI_Button;

class LosePage final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "LosePage";

  // Scene content.
  eng::Ref<SimUI_Button> BTN_Restart;
  eng::Ref<eng::FeedbackPlayer> FBs_Lose;  // brings the page into view
  eng::Ref<eng::TextRenderer> T_dis;

  // The four statistics lines, from RuntimeDataMgr as it stands now.
  static std::string LoseText();

  void OnRecieveGameOver(GameOverEvent& message);  // bus listener
  void OnClick_Restart();

 protected:
  void onStart() override;    // subscribes to GameOverEvent and the restart click ...
  void onDestroy() override;  // ... and unsubscribes both

 private:
  bool _listening = false;
};

}  // namespace ember
