// RuntimeDataMgr: the run-time state shared by the screens (depth, layer limit, the plugin in the
// hand, the page tabs, the replay mark, the run statistics, language, platform). A component in
// the game scene; the first one registers, a later one destroys its whole object. Its fields are
// read and written directly by the screens; scene settings are set by the builder. The cursor,
// the tabs and the energy belong to layers above this one, so they are kept as OpaqueRef and read
// back with As<T> where their classes are known.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include "game/run/ELanguage.h"
#include "game/run/EPlatform.h"
#include "game/run/OpaqueRef.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace ember {

class RuntimeDataMgr final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "RuntimeDataMgr";
  static constexpr std::int32_t FissionInitEnergy = 10;  // energy per split a ship starts with
  static constexpr std::string_view PLUGIN_SPRITE_DIR = "Image/UI/UI_Plugin";

  // The registered instance, or null. Valid for the current call.
  static RuntimeDataMgr* Instance() { return s_instance.get(); }

  eng::Ref<eng::Object> SimUI;  // the screen root; read by nothing
  OpaqueRef Cursor;             // the touch cursor
  OpaqueRef Energy;             // the player's energy; read by nothing
  int CurrentDeep = 1;          // depth reached on the voyage
  int MAX_LAYER = 500;          // most layers of one reaction
  eng::Ref<eng::Object> PlayerCurrentHandPlugin;
  std::map<std::string, OpaqueRef, std::less<>> Pages;  // page name -> its tab
  OpaqueRef CurrentSelectedButton;                      // the selected page tab
  bool IsLinkRunning = false;                           // a reaction's replay is running
  OpaqueRef Android_SelectedButton;                     // the control a still touch selected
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
