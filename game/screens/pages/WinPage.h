// WinPage: ten seconds of game time after a win (counted from the tap that starts the winning
// reaction) it tells the ending in the message window and plays its flourish when the window
// closes. Every win starts another wait. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
#include <string_view>

namespace eng {
class FeedbackPlayer;
}

namespace ember {

class GameWinEvent;

class WinPage final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "WinPage";
  static constexpr float kDelaySeconds = 10;  // scaled time
  static const std::array<std::string_view, 3> kTexts;

  eng::Ref<eng::FeedbackPlayer> FBs_Win;  // scene content

  void OnRecieveWin(GameWinEvent& message);  // bus listener

 protected:
  void onStart() override;    // subscribes to GameWinEvent ...
  void onDestroy() override;  // ... and unsubscribes

 private:
  static eng::Routine IE_Delay(eng::Ref<WinPage> self);
  bool _listening = false;
};

}  // namespace ember
