// NavigationController: the bridge's controller of the planet cards it offers. Only the card list
// exists so far and stays empty until the bridge page fills it; the travel readout reads it.
// One per scene: the first one created takes Instance, a later one removes its object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace ember {

class SimUI_Button_Planet;

class NavigationController final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "NavigationController";

  // The registered controller, or nullptr; valid for the current call.
  static NavigationController* Instance() { return s_instance.get(); }

  std::vector<eng::Ref<SimUI_Button_Planet>> Cards;  // the offered cards, first first

 protected:
  void onCreate() override;   // registers, or destroys its object when another is registered
  void onDestroy() override;  // gives up Instance

 private:
  static inline eng::Ref<NavigationController> s_instance;
};

}  // namespace ember
