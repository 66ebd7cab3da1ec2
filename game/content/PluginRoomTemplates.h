// PluginRoomTemplates: the plugin room's scene content: the inventory block template, the room
// page (the room's manager, the three-wide grid of blocks with empty frames after the last one,
// the recycle control) and the twenty edge-slot views around the reactor grid. The game scene
// builder registers the templates, builds the room under the screen root and the slots under the
// grid manager's object.
#pragma once

#include <string_view>

namespace eng {
class Object;
}

namespace ember {

inline constexpr std::string_view kPluginBlockTemplate = "Prefab/PluginRoom/Kuai";
inline constexpr std::string_view kPluginSlotTemplate = "Prefab/PluginRoom/SimUI_Plugin";

// Also adds the sorting layer "Above", where the plugin in the hand is drawn.
void RegisterPluginRoomTemplates();
// The room's page root under the screen root: in view on the plugin room only.
eng::Object* BuildPluginRoom(eng::Object* simUI);
// One slot view per non-corner edge cell, as children of the grid manager's object.
void BuildPluginSlots(eng::Object* gridObject);

}  // namespace ember
