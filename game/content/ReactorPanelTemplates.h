// ReactorPanelTemplates: the templates of the reactor page's readouts and of the chrome pieces
// that show the reactor to every game page: the energy bar across the top right, the reactor
// page's right side ("连锁层数" with the layer counter, the five readout lines, the "容器" bar),
// and the bottom panel's travel readout and start-reaction button with its off-page control.
// The game scene builder registers them and instantiates each under its page root.
#pragma once

#include <string_view>

namespace ember {

inline constexpr std::string_view kEnergyBarTemplate = "Prefab/Reactor/EnergyBar";
inline constexpr std::string_view kReactorReadoutsTemplate = "Prefab/Reactor/ReactorReadouts";
inline constexpr std::string_view kTravelReadoutTemplate = "Prefab/Reactor/TravelReadout";
inline constexpr std::string_view kStartLinkButtonTemplate = "Prefab/Reactor/StartLinkButton";

// Scene references (the energy and its container, the bridge's card list) are looked up when a
// template is instantiated: create the player object and the NavigationController first.
void RegisterReactorPanelTemplates();

}  // namespace ember
