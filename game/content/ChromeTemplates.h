// ChromeTemplates: the scene content shared by the game pages: the page tabs on the left, the
// bottom panel's frame, the message window over it, the lose overlay and the win flourish, and the
// page roots that move a page out of view while another page is current. The game scene builder
// registers the templates and calls BuildChrome; other page content makes its roots with MakePageRoot.
#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace eng {
class Object;
}

namespace ember {

inline constexpr std::string_view kChromeTabs = "Prefab/Chrome/Tabs";
inline constexpr std::string_view kMessageWindow = "Prefab/Chrome/WindowMgr";
inline constexpr std::string_view kLosePageTemplate = "Prefab/Chrome/LosePage";
inline constexpr std::string_view kWinPageTemplate = "Prefab/Chrome/WinPage";

using PageSet = std::set<std::string, std::less<>>;
// The bridge, the plugin room, the reactor and the lab: the pages that show the chrome.
PageSet GamePages();

// Where a page root waits while none of its pages is current: far from the camera and from the
// parked cursor, so nothing under it is drawn or touched.
inline constexpr eng::Vec3 kOffstage{0, 400, 0};

// Layout pixels of the designs (1920x1080, y down) to world units under the main camera.
eng::Vec3 WorldAtLayoutPixel(float x, float y);
// The bottom panel's frame, in layout pixels (centre and size); its content lines up with it.
inline constexpr eng::Vec2 kBottomPanelCenterPx{750, 969};
inline constexpr eng::Vec2 kBottomPanelSizePx{1462, 194};

// An empty page root under parent, in view while one of pages is current and moved to kOffstage
// when the tabs leave them (or first enter another page). Before the first page change it stays in view.
eng::Object* MakePageRoot(std::string name, eng::Object* parent, PageSet pages);

void RegisterChromeTemplates();
// The chrome under the screen root, in this order: the tab column (with the hidden main-menu tab),
// the bottom panel's frame, the message window, the win page, the lose overlay.
void BuildChrome(eng::Object* simUI);

}  // namespace ember
