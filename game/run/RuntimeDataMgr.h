// RuntimeDataMgr: the run-time state shared by the screens (depth, layer limit, the plugin in the
// hand, the page tabs, the replay mark, the run statistics, language, platform). A component in
// the game scene; the first one registers, a later one destroys its whole object. Its fields are
// read and written directly by the screens; scene settings are set by the builder.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include "game/run/ELanguage.h"
#include "game/run/EPlatform.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace ember {

class Energy;
class SimUI_Button;
class SimUI_Button_TopRoomSelector;
class SimUI_Cursor;

class RuntimeDataMgr final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "RuntimeDataMgr";
  static constexpr std::int32_t FissionInitEnergy = 10;  // energy per split a ship starts with
  static constexpr std::string_view PLUGIN_SPRITE_DIR = "Image/UI/UI_Plugin";

  // The registered instance, or null. Valid for the current call.
  static RuntimeDataMgr* Instance() { return s_instance.get(); }

  eng::Ref<eng::Object> SimUI;     // the screen root; read by nothing
  eng::Ref<SimUI_Cursor> Cursor;   // the touch cursor
  eng::Ref<ember::Energy> Energy;  // the player's energy; read by nothing
  int CurrentDeep = 1;             // depth reached on the voyage
  int MAX_LAYER = 500;             // most layers of one reaction
  eng::Ref<eng::Object> PlayerCurrentHandPlugin;
  std::map<std::string, eng::Ref<SimUI_Button_TopRoomSelector>, std::less<>> Pages;
  eng::Ref<SimUI_Button_TopRoomSelector> CurrentSelectedButton;
  bool IsLinkRunning = false;  // a reaction's replay is running
  eng::Ref<SimUI_Button> Android_SelectedButton;
  // Run statistics; each new scene starts them at 0.
  std::int32_t TotalPowerGenerate = 0;
  std::int32_t TopPowerGenerateOnce = 0;
  std::int32_t DeeperLayerWhenReaction = 0;
  EPlatform Platform = EPlatform::Default;
  ELanguage Language = ELanguage::schinese;

 protected:
  void onCreate() override;  // registers, or destroys its object when another one is registered

 private:
  static inline eng::Ref<RuntimeDataMgr> s_instance;
};

}  // namespace ember
