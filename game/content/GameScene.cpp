// GameScene: the game scene's objects, their components and references, in creation order.

#include "game/content/GameScene.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

#include "game/config/JsonText.h"
#include "game/config/TableFormatError.h"
#include "game/content/BridgeTemplates.h"
#include "game/content/ChromeTemplates.h"
#include "game/content/CursorTemplate.h"
#include "game/content/LabTemplates.h"
#include "game/content/PluginRoomTemplates.h"
#include "game/content/ReactorPanelTemplates.h"
#include "game/content/ReactorTemplates.h"
#include "game/content/ReactorViewTemplates.h"
#include "game/content/ShellTemplates.h"
#include "game/content/StartupPanelTemplates.h"
#include "game/flow/GameMain.h"
#include "game/framework/MyLog.h"
#include "game/levels/LevelManager.h"
#include "game/platform/PlatformMgr.h"
#include "game/player/Player.h"
#include "game/progression/Energy.h"
#include "game/progression/Energy_Overflow.h"
#include "game/progression/Plugin.h"
#include "game/progression/SkillManager.h"
#include "game/progression/TechTreeMgr.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/ui/AnimationTimelineController.h"
#include "game/ui/CRTController.h"
#include "game/ui/CRTRenderFeature.h"
#include "game/ui/ColorMgr.h"
#include "game/ui/SimUI_Cursor.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

namespace ember {
namespace {

constexpr float kScanLineCount = 270;               // four-pixel line pairs on a 1080-pixel screen, as the designs show
constexpr eng::Vec3 kHiddenScreenRoot{0, 1000, 0};  // world units: far outside the camera's view

using cfg::Json;

std::string describe(const Json& v) {
  if (v.is_string()) return "the text " + v.dump();
  if (v.is_number()) return "the number " + v.dump();
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_null()) return "null";
  return v.is_array() ? "an array" : "an object";
}

int readInt(const Json& root, const char* member, int fallback, int min, int max, std::string_view file) {
  if (!root.contains(member)) return fallback;
  const Json& v = root.at(member);
  if (!v.is_number_integer() || v.get<std::int64_t>() < min || v.get<std::int64_t>() > max)
    throw cfg::TableFormatError(std::string(file), "", member,
                                "an integer from " + std::to_string(min) + " to " + std::to_string(max), describe(v));
  return static_cast<int>(v.get<std::int64_t>());
}

template <class E, std::size_t N>
E readName(const Json& root, const char* member, E fallback, const std::array<std::pair<std::string_view, E>, N>& names,
           std::string_view file) {
  if (!root.contains(member)) return fallback;
  const Json& v = root.at(member);
  if (v.is_string())
    for (const auto& [name, value] : names)
      if (v.get<std::string>() == name) return value;
  std::string expected = "one of";
  for (const auto& entry : names) expected += " \"" + std::string(entry.first) + "\"";
  throw cfg::TableFormatError(std::string(file), "", member, expected, describe(v));
}

constexpr std::array<std::pair<std::string_view, ELanguage>, 4> kLanguages{{{"schinese", ELanguage::schinese},
                                                                            {"tchinese", ELanguage::tchinese},
                                                                            {"english", ELanguage::english},
                                                                            {"japanese", ELanguage::japanese}}};
constexpr std::array<std::pair<std::string_view, EPlatform>, 3> kPlatforms{
    {{"Default", EPlatform::Default}, {"Steam", EPlatform::Steam}, {"TapTap", EPlatform::TapTap}}};

}  // namespace

GameSceneSettings ReadGameSceneSettings(std::string_view jsonText, std::string_view file) {
  const Json root = cfg::parseJsonText(jsonText, std::string(file), /*rootHoldsRecords=*/false);
  if (!root.is_object()) throw cfg::TableFormatError(std::string(file), "", "", "an object", describe(root));
  GameSceneSettings s;
  s.layerLimit = readInt(root, "layerLimit", s.layerLimit, 0, kMaxLayerLimit, file);
  s.startDepth = readInt(root, "startDepth", s.startDepth, 0, kMaxStartDepth, file);
  s.language = readName(root, "language", s.language, kLanguages, file);
  s.platform = readName(root, "platform", s.platform, kPlatforms, file);
  s.fissionEnergyCap = readInt(root, "fissionEnergyCap", s.fissionEnergyCap, 1, kMaxFissionEnergyCap, file);
  return s;
}

GameSceneSettings LoadGameSceneSettings() {
  const auto asset = eng::Resources::loadText(kSceneSettingsAsset);
  if (!asset) {
    MyLog::Error("没有找到场景设置", kSceneSettingsAsset, "，使用默认值");
    return {};
  }
  return ReadGameSceneSettings(asset->text);
}

namespace {

// Steps 1 to 8 with the screen root at the origin: the views built under it afterwards are placed
// in world units as the game shows them. The caller puts the root out of view when all is built.
eng::Object* BuildModelObjects(const GameSceneSettings& settings) {
  // Templates first: a level entered in the first frames builds its map from them, and
  // GameMain's start asks for the consent panel.
  RegisterReactorTemplates();
  RegisterStartupPanelTemplates();

  // 1. GameMain: created first, so its creation hook sets the bus and logging up before any
  //    other component of the scene is created, and its start (tables) runs before theirs.
  auto* gameMain = eng::createObject("GameMain")->addComponent<GameMain>();

  // 2. The screen root of the in-world screens; GameMain moves it to the origin on scene-show and
  //    out of view on scene-hide.
  eng::Object* simUI = eng::createObject("SimUI");
  gameMain->simUI = simUI;
  gameMain->hiddenPosition = kHiddenScreenRoot;

  // 3. Mgr: the global access point; its references are set below, once their objects exist.
  auto* mgr = eng::createObject("Mgr")->addComponent<Mgr>();

  // 4. RuntimeDataMgr: run-time settings and statistics.
  auto* runtime = eng::createObject("RuntimeDataMgr")->addComponent<RuntimeDataMgr>();
  runtime->MAX_LAYER = settings.layerLimit;
  runtime->CurrentDeep = settings.startDepth;
  runtime->Language = settings.language;
  runtime->SimUI = simUI;

  // 5. The player object: energy, inventory, container, skill and tech-tree managers, then the
  //    Player, which starts after them and subscribes to the level manager and the bus.
  eng::Object* playerObject = eng::createObject("Player");
  auto* energy = playerObject->addComponent<Energy>();
  energy->SetMaxFissionEnergy(settings.fissionEnergyCap);
  auto* inventory = playerObject->addComponent<Plugin>();
  auto* container = playerObject->addComponent<Energy_Overflow>();
  auto* skills = playerObject->addComponent<SkillManager>();
  auto* techTree = playerObject->addComponent<TechTreeMgr>();
  auto* player = playerObject->addComponent<Player>();
  player->SetSceneRefs(energy, inventory, container, skills, techTree);
  runtime->Energy = OpaqueRef::Of<Energy>(energy);

  // 6. LevelManager: chapters, levels, the current map and the carried plugins.
  auto* levels = eng::createObject("LevelManager")->addComponent<LevelManager>();

  // 7. PlatformMgr: started on privacy consent with the scene's platform kind.
  auto* platform = eng::createObject("PlatformMgr")->addComponent<PlatformMgr>();
  platform->platformType = settings.platform;

  // 8. The screen canvas the start-up panels are placed under.
  eng::Canvas::create("Canvas");

  mgr->SetSceneRefs(OpaqueRef::Of<Player>(player), OpaqueRef::Of<LevelManager>(levels),
                    OpaqueRef::Of<PlatformMgr>(platform));
  return simUI;
}

// The screen root starts out of view on every platform: nothing is played before the consent, the
// platform's start and, where the platform has them, its sign-in and check, which send the show.
void HideUntilShown(eng::Object* simUI) { simUI->setPosition(kHiddenScreenRoot); }

}  // namespace

eng::Object* BuildGameModel(const GameSceneSettings& settings) {
  eng::Object* simUI = BuildModelObjects(settings);
  HideUntilShown(simUI);
  return simUI;
}

void BuildGameScene(const GameSceneSettings& settings) {
  eng::Object* simUI = BuildModelObjects(settings);
  RegisterReactorViewTemplates();
  RegisterChromeTemplates();
  RegisterBridgeTemplates();
  RegisterLabTemplates();
  RegisterShellTemplates();

  // 9. The display-step queue and the main camera, shared by every page. The camera's scale is
  //    the reactor's (ReactorViewTemplates.h): balls scatter 1.5 world units around a cell.
  eng::createObject("AnimationTimelineController")->addComponent<AnimationTimelineController>();
  eng::createObject("ColorMgr")->addComponent<ColorMgr>();  // before any coloured view is created
  eng::Object* camera = eng::createObject("Main Camera");
  camera->addComponent<eng::Camera>()->orthographicSize = kCameraHalfHeight;
  auto* scanLines = camera->addComponent<CRTRenderFeature>();
  scanLines->material = CRTRenderFeature::MakeMaterial();
  auto* crt = camera->addComponent<CRTController>();
  crt->crtMaterial = scanLines->material;
  crt->scanLineCount = kScanLineCount;

  // The touch cursor, before the pages: controls read it through RuntimeDataMgr (whose Instance
  // is set only when the builder's creation hooks run, so it is looked up here).
  RegisterCursorTemplate();
  if (auto* cursor = eng::Resources::instantiate(kCursorTemplate))
    eng::findComponent<RuntimeDataMgr>()->Cursor = OpaqueRef::Of<SimUI_Cursor>(cursor->getComponent<SimUI_Cursor>());

  // 10a. The reactor readouts, the energy bar and the bottom panel's readout and start button,
  //      before the reactor page: for a layer's message the grid manager's pause must still come
  //      first, so the counter and the readouts show the layer when the pause has passed. The
  //      readouts show on the reactor only, the rest on every game page. The bridge comes first:
  //      the travel readout is given its controller, whose card it reads.
  eng::Resources::instantiate(kBridgePage, simUI);
  RegisterReactorPanelTemplates();
  eng::Object* everyPage = MakePageRoot("ReactorChromeRoot", simUI, GamePages());
  eng::Resources::instantiate(kEnergyBarTemplate, everyPage);
  eng::Resources::instantiate(kReactorReadoutsTemplate,
                              MakePageRoot("ReactorReadoutsRoot", simUI, {std::string(RAM::ENGINEROOMPAGE)}));
  eng::Resources::instantiate(kTravelReadoutTemplate, everyPage);
  eng::Resources::instantiate(kStartLinkButtonTemplate, everyPage);

  // 10. The reactor page under the screen root. Views subscribe when they start, in creation
  //     order, and the bus calls the newest listener first: for one message, a view created
  //     later queues its steps before a view created earlier. The grid manager is the page's
  //     last view, so its pause before a layer comes first among that layer's steps; it makes
  //     its 25 cell views when it starts (x outer, y inner), so cell (5, 5) queues first.
  //     The grid shows on the reactor and the plugin room.
  eng::Object* reactorPage = eng::Resources::instantiate(
      kReactorPage,
      MakePageRoot("ReactorPageRoot", simUI, {std::string(RAM::ENGINEROOMPAGE), std::string(RAM::ENGINEERROOMPAGE)}));

  // 10b. The plugin room, and the edge-slot views under the grid manager's object (only the slots
  //      hear a plugin's give-back, so their place in the listener order changes no step order).
  RegisterPluginRoomTemplates();
  if (eng::Object* gridObject = reactorPage ? reactorPage->findChild("GridManager") : nullptr)
    BuildPluginSlots(gridObject);
  BuildPluginRoom(simUI);

  // 11. The lab. It starts before a run gives the player a tree.
  eng::Resources::instantiate(kLabPage, simUI);

  // 12. The chrome after the pages: tabs, bottom panel frame, message window, win and lose pages.
  BuildChrome(simUI);

  // 13. The main menu last: it selects its page when it starts, after every page root has
  //     started listening, which sends the chrome and the game pages out of view and reach.
  if (settings.mainMenu) BuildMainMenu(simUI);

  HideUntilShown(simUI);
}

void RegisterGameScene(std::function<GameSceneSettings()> settings) {
  eng::Scenes::add(kGameSceneIndex, [settings = std::move(settings)] { BuildGameScene(settings()); });
}

}  // namespace ember
