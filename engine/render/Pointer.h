// Pointer: whether the system pointer (mouse cursor) is shown over the game window. The SDL
// backend applies it every frame; headless ignores it. Process-wide; main thread only.
#pragma once

namespace eng::Pointer {

void setVisible(bool visible);
bool visible();  // true until hidden

}  // namespace eng::Pointer
