// MainMenuPage: the start and quit buttons.

#include "game/screens/shell/MainMenuPage.h"

#include "engine/core/App.h"
#include "engine/core/Random.h"
#include "engine/feedback/FeedbackPlayer.h"

#include "game/run/RAM.h"
#include "game/run/RunFlags.h"
#include "game/screens/pages/SimUI_Button_TopRoomSelector.h"
#include "game/screens/story/TutorialMgr.h"
#include "game/ui/SimUI_Button.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace ember {

// Hooks the two menu buttons and opens the menu's page tab, then turns one press of the start
// button into a run. That press clears the game-over flag, has TutorialMgr start its opening and
// hands a random seed to StartRun, in that order. _started is never reset here, so a new run needs
// a new component.
void MainMenuPage::onStart() {
  if (StartButton) StartButton->onClick.AddListener(SimEvent::Action::Of<&MainMenuPage::OnClick_StartButton>(this));
  if (QuitButton) QuitButton->onClick.AddListener(SimEvent::Action::Of<&MainMenuPage::OnClick_QuickButton>(this));
  // Set before the tab lookup, which can throw: onDestroy then still removes the hooks made above.
  _listening = true;
  SimUI_Button_TopRoomSelector* tab = SimUI_Button_TopRoomSelector::Of(RAM::MAINMENUPAGE);
  if (!tab) throw std::logic_error("the scene has no page tab for " + std::string(RAM::MAINMENUPAGE));
  tab->OnSelect();
}

void MainMenuPage::onDestroy() {
  if (!_listening) return;
  if (StartButton) StartButton->onClick.RemoveListener(SimEvent::Action::Of<&MainMenuPage::OnClick_StartButton>(this));
  if (QuitButton) QuitButton->onClick.RemoveListener(SimEvent::Action::Of<&MainMenuPage::OnClick_QuickButton>(this));
}

void MainMenuPage::OnClick_StartButton() {
  if (_started) return;  // one run per scene: a second would give the ship and the opening twice
  _started = true;
  if (FBs_StartGame) FBs_StartGame->play();
  RunFlags::IsGameOver = false;
  if (TutorialMgr* tutorial = TutorialMgr::Instance()) tutorial->StartGame();
  // The draw starts at 0 and stays within int, so the cast to unsigned never changes the value.
  const auto seed = static_cast<std::uint32_t>(eng::Random::range(0, std::numeric_limits<int>::max()));
  if (StartRun) StartRun(seed);
}

void MainMenuPage::OnClick_QuickButton() { eng::App::quit(); }

}  // namespace ember
