// ConstStr: resource paths and keys used across the game, and the folders derived from the
// application's data folder. MagicNum: the game's fixed integers.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace ember {

struct ConstStr {
  static constexpr std::string_view ConfigJsonFolder = "Config/Json";  // the configuration tables
  static constexpr std::string_view Map = "Prefab/Map";                // template of a reactor map
  static constexpr std::string_view Grid = "Prefab/Grid";              // template of a reactor cell
  static constexpr std::string_view Element = "Prefab/Element";        // template of a particle pile
  static constexpr std::string_view Template_PluginFolder = "Prefab/Plugin";
  static constexpr std::string_view Template_UI_TechTreeFolder = "Prefab/UI/TechTree";  // tech-tree views
  static constexpr std::string_view Template_TestUI_Folder = "Prefab/TestUI";
  static constexpr std::string_view Image_TechTreeFolder = "Image/UI/UI_TechTree";
  static constexpr std::string_view SpriteAtlasFolder = "SpriteAtlas";  // the tech-tree sprite atlas
  static constexpr std::string_view Skill = "Skill";
  static constexpr std::string_view Effect = "Effect";
  static constexpr std::string_view Trigger = "Trigger";
  static constexpr std::string_view Plugin = "Plugin";

  // Set at first use, in this order, from the engine's data folder.
  static const std::string& WorkSpaceFolder();   // data folder + "/.."
  static const std::string& DebugFolder();       // WorkSpaceFolder + "/Debug"
  static const std::string& AnalyticsFolder();   // WorkSpaceFolder + "/Analytics"
  static const std::string& DefaultSpaceship();  // "Ship_Example": the ship every run is given
};

struct MagicNum {
  // A value not computed yet (the localisation lookup's cached language count starts at it).
  static constexpr std::int32_t Null = std::numeric_limits<std::int32_t>::min();
  // Log files kept by the file log back-end, the new one included.
  static constexpr std::int32_t MaxLogFile = 7;
};

}  // namespace ember
