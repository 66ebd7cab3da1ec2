// Mgr: the global access point to the scene's player, level manager and platform manager, whose
// handles the scene builder sets. The first Mgr of a scene registers; a second one removes only
// its own component. A registered Mgr whose object is gone counts as unset. Their classes live in
// layers above this one, so the handles are opaque: the layer that owns a class reads its handle
// with As<T>. Reset, the run reset (leave the level, then reset the player), has no caller in the
// game.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "game/framework/ModelBinding.h"
#include "game/run/OpaqueRef.h"

#include <string_view>

namespace ember {

class Mgr final : public eng::Component, public IResetable {
 public:
  static constexpr std::string_view kTypeName = "Mgr";

  // The registered instance, or null. Valid for the current call.
  static Mgr* I() { return instance.get(); }

  // The scene builder sets them.
  void SetSceneRefs(OpaqueRef player, OpaqueRef levelManager, OpaqueRef platformMgr);
  // The registered Mgr's handles; each reads null without one or once its object is gone.
  static OpaqueRef Player() { return I() ? I()->_player : nullptr; }
  static OpaqueRef LevelManager() { return I() ? I()->_levelManager : nullptr; }
  static OpaqueRef PlatformMgr() { return I() ? I()->_platformMgr : nullptr; }

  // Leaves the level, then resets the player; a missing one is skipped. It needs the model's
  // classes, so it is defined at the top of the model (game/player/MgrReset.cpp).
  void Reset() override;

 protected:
  void onCreate() override;  // registers, or removes itself when another Mgr is registered

 private:
  static inline eng::Ref<Mgr> instance;
  OpaqueRef _player;
  OpaqueRef _levelManager;
  OpaqueRef _platformMgr;
};

}  // namespace ember
