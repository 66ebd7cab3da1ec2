// MainMenuPage: the main menu. Its start button begins a run: the story and opening sequence
// queued, the generator seeded, the ship given and the chapter loaded; a second press in the same
// scene is ignored. The quit button ends the application. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace eng {
class FeedbackPlayer;
}

namespace ember {

class SimUI_Button;

class MainMenuPage final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "MainMenuPage";

  // Scene content.
  eng::Ref<SimUI_Button> StartButton;
  eng::Ref<SimUI_Button> QuitButton;
  eng::Ref<eng::FeedbackPlayer> FBs_StartGame;
  // The model's run start (game-over flag, seed, ship, chapter), given by the scene builder.
  std::function<void(std::uint32_t seed)> StartRun;

  void OnClick_StartButton();
  void OnClick_QuickButton();
  bool Started() const { return _started; }

 protected:
  void onStart() override;  // hooks the buttons, then selects the main-menu page
  void onDestroy() override;

 private:
  bool _started = false;
  bool _listening = false;
};

}  // namespace ember
