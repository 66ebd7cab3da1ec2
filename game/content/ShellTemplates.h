// ShellTemplates: the main menu's scene content (title, start and quit buttons, the story toggle,
// the community button, the version label, the planet and ship over stars) and the story manager
// that opens a run. The game scene builder adds it when the scene opens on the menu.
#pragma once

#include <string_view>

namespace eng {
class Object;
}

namespace ember {

inline constexpr std::string_view kMainMenuTemplate = "Prefab/Shell/MainMenu";

void RegisterShellTemplates();
// The story manager, the hint manager and the main-menu page root under the screen root.
void BuildMainMenu(eng::Object* simUI);

}  // namespace ember
