// Module_DataDisplay: the travel readout of the bottom panel: the energy that travelling to the
// bridge's first offered planet costs and the energy the player has, polled every fixed step.
// Empty while the bridge offers no card. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace eng {
class TextRenderer;
}

namespace ember {

class Energy;
class NavigationController;

class Module_DataDisplay final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "Module_DataDisplay";

  // Scene content.
  eng::Ref<eng::TextRenderer> T_Dis;
  eng::Ref<NavigationController> _navigationController;
  eng::Ref<Energy> energy;

 protected:
  void onFixedUpdate() override;
};

}  // namespace ember
