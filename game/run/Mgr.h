// Mgr: the global access point to the scene's Player, LevelManager and PlatformMgr, whose
// references the scene builder sets. The first Mgr of a scene registers; a second one removes
// only its own component. A registered Mgr whose object is gone counts as unset. Every layer
// reaches the player, the level manager and the platform layer through the three statics here.
// Reset, the run reset (leave the level, then reset the player), has no caller in the game.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "game/framework/ModelBinding.h"

#include <string_view>

namespace ember {

class LevelManager;
class PlatformMgr;
class Player;

class Mgr final : public eng::Component, public IResetable {
 public:
  static constexpr std::string_view kTypeName = "Mgr";

  // The registered instance, or null. Valid for the current call.
  static Mgr* I() { return instance.get(); }

  // Refs, so this low layer never needs the classes themselves; the scene builder sets them.
  void SetSceneRefs(eng::Ref<ember::Player> player, eng::Ref<ember::LevelManager> levelManager,
                    eng::Ref<ember::PlatformMgr> platformMgr);
  // The registered Mgr's references; null without one or once the referenced object is gone.
  // Valid for the current call.
  static ember::Player* Player() { return I() ? I()->_player.get() : nullptr; }
  // The player's handle itself, for a holder that must not need the class (read as Player() does).
  static eng::Ref<ember::Player> PlayerRef() { return I() ? I()->_player : nullptr; }
  static ember::LevelManager* LevelManager() { return I() ? I()->_levelManager.get() : nullptr; }
  static ember::PlatformMgr* PlatformMgr() { return I() ? I()->_platformMgr.get() : nullptr; }

  // LevelManager::ExitLevel, then Player::Reset; a missing reference is skipped. It needs the
  // model's classes, so it is defined at the top of the model (game/player/MgrReset.cpp).
  void Reset() override;

 protected:
  void onCreate() override;  // registers, or removes itself when another Mgr is registered

 private:
  static inline eng::Ref<Mgr> instance;
  eng::Ref<ember::Player> _player;
  eng::Ref<ember::LevelManager> _levelManager;
  eng::Ref<ember::PlatformMgr> _platformMgr;
};

}  // namespace ember
