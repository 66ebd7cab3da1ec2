// NavigationController: the bridge. It draws one planet card from the chapter's levels of the next
// depth, and on a card's tap queues the travel: the voyage one depth deeper, the travel and
// shooting sequences, the level entered, the plugin room opened and the next card drawn. Three
// taps during a travel run time five times faster. One per scene; main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class FeedbackPlayer;
class Object;
}  // namespace eng

namespace ember {

class Evt_EnterPage;
class Level_V2;
class SimUI_Button;
class SimUI_Button_Planet;

class NavigationController final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "NavigationController";
  static constexpr double kSpeedUpScale = 5;
  static constexpr int kSpeedUpTaps = 3;

  // The registered controller, or nullptr; valid for the current call.
  static NavigationController* Instance() { return s_instance.get(); }

  // Scene content.
  std::string Template_Card;  // template of a card, carrying a SimUI_Button_Planet
  eng::Ref<eng::Object> CardLayout;
  eng::Ref<eng::FeedbackPlayer> FBs_Travel;
  eng::Ref<eng::FeedbackPlayer> FBs_Shooting;
  eng::Ref<SimUI_Button> Search;
  eng::Ref<SimUI_Button> BTN_Travel;

  std::vector<eng::Ref<SimUI_Button_Planet>> Cards;  // the offered cards, first first; empty slot: none shown

  void StartTravel(Level_V2& level);  // queues the travel and grants the level's reward
  void OnClick_Search();
  void OnClick_Travel();
  void CleanCards();
  void Deeeeeeeeeeeeeeeeeeeeeep();  // one depth deeper; the tutorial texts stay off from now on
  void OnRecievenEvent(Evt_EnterPage& message);

  bool IsInTravelingAnimation() const { return _isInTravelingAnimation; }

 protected:
  void onCreate() override;   // registers, or destroys its object when another is registered
  void onStart() override;    // listens to page changes and its two buttons ...
  void onDestroy() override;  // ... and stops; gives up Instance

 private:
  static eng::Routine IE_DoubleTapSpeedUp(eng::Ref<NavigationController> self);

  bool _isInTravelingAnimation = false;
  bool _listening = false;
  static inline eng::Ref<NavigationController> s_instance;
};

}  // namespace ember
