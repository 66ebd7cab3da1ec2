// GameScene: the builder of the game scene, registered by index. It makes the model objects in a
// fixed, written-down order (GameMain, screen root, Mgr, RuntimeDataMgr, the player object with its
// components, LevelManager, PlatformMgr, the panel canvas); views join it later. Scene settings
// come from the asset "scene" (assets/scene.json) unless a caller passes its own (tools, tests);
// the tables are the text resources under "Config/Json".
#pragma once

#include "game/run/ELanguage.h"
#include "game/run/EPlatform.h"

#include <functional>
#include <string_view>

namespace eng {
class Object;
}

namespace ember {

struct GameSceneSettings {
  int layerLimit = 500;                      // layers of one reaction before it is a win; RuntimeDataMgr.MAX_LAYER
  int startDepth = 1;                        // depth of the voyage at the start; RuntimeDataMgr.CurrentDeep
  ELanguage language = ELanguage::schinese;  // language of displayed texts
  EPlatform platform = EPlatform::Default;   // PlatformMgr's platform kind
  int fissionEnergyCap = 9999;               // energy; cap on the energy per split (Energy), at least 1
  bool mainMenu = true;  // the scene opens on the main menu; tools that start a run themselves leave it out
};

// The ranges ReadGameSceneSettings accepts. A reaction runs at most layerLimit layers inside one
// tap, and every layer keeps a snapshot of the piles: the limit keeps the longest reaction short
// and small. The depth grows by one per travel and must not wrap.
inline constexpr int kMaxLayerLimit = 10000;
inline constexpr int kMaxStartDepth = 1000000;
inline constexpr int kMaxFissionEnergyCap = 2147483647;

inline constexpr int kGameSceneIndex = 0;
inline constexpr std::string_view kSceneSettingsAsset = "scene";  // assets/scene.json

// Reads the settings from JSON text; a missing member keeps its default, a member of the wrong
// kind or outside its range (above) throws cfg::TableFormatError naming the file and the member.
GameSceneSettings ReadGameSceneSettings(std::string_view jsonText, std::string_view file = "scene.json");
// The settings of assets/scene.json; the defaults, after an error line, when the asset is missing.
GameSceneSettings LoadGameSceneSettings();

// Makes the game model's objects, steps 1 to 8 of the scene (call inside a scene build or
// World::batch); returns the screen root. Tools and benchmarks that run the model alone use this.
eng::Object* BuildGameModel(const GameSceneSettings& settings);
// The whole game scene: the model, then the views (display-step queue, camera, pages).
void BuildGameScene(const GameSceneSettings& settings);
// Registers the game scene under kGameSceneIndex; settings are read at every load of the scene.
void RegisterGameScene(std::function<GameSceneSettings()> settings = LoadGameSceneSettings);

}  // namespace ember
