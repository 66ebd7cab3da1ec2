// Player: the player's side of a run, a component on the scene's player object. Holds the scene
// references to energy, inventory, container, skill and tech-tree managers, owns the run's ship,
// pays each level's cost, earns the energy per split and counts the level's reactions. Talks to
// the level manager through its entry callbacks and to the rest through bus messages. Main thread.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "game/framework/ModelBinding.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace ember {

class Energy;
class Energy_Overflow;
class Level_V2;
class Map;
class Plugin;
class SkillManager;
class Spaceship;
class TechTreeMgr;
class Evt_PluginElementUnlock;
class NextLayerEvent;
class Evt_TechTreeNodeStateChange;
class GameOverEvent;

class Player final : public eng::Component, public IResetable {
 public:
  static constexpr std::string_view kTypeName = "Player";

  Player();  // installs the road by which the rules below reach the parts (PlayerParts)

  // Scene references, set by the scene builder before the first frame.
  void SetSceneRefs(ember::Energy* energy, ember::Plugin* plugin, ember::Energy_Overflow* energyOverflow,
                    ember::SkillManager* skillManager, ember::TechTreeMgr* techTreeMgr);

  // Valid for the current call; null when the reference is unset or gone.
  ember::Spaceship* Spaceship() const { return _spaceship.get(); }
  ember::Energy* Energy() const { return _energy.get(); }
  ember::Plugin* Plugin() const { return _plugin.get(); }
  ember::Energy_Overflow* EnergyOverflow() const { return _energyOverflow.get(); }
  ember::SkillManager* SkillManager() const { return _skillManager.get(); }
  ember::TechTreeMgr* TechTreeMgr() const { return _techTreeMgr.get(); }

  // Gives the run its ship "Ship_Example" (whatever id is passed): energy, container, starting
  // plugins and tech tree. Nothing changes when the ship table lacks that record.
  void SetSpaceship(std::string_view spaceship);

  bool HasStep() const { return _haveSteps - _usedSteps > 0; }
  void ConsumeStep();  // HaveNoneStepRemainEvent once none is left

  // Level entry callbacks (subscribed when the player starts).
  void OnBeforeEnterLevel(Level_V2& level);        // pays the level's cost
  void OnAfterMapInit(Level_V2& level, Map& map);  // hooks every pile's split, resets the steps
  void OnElementFission();                         // the energy per split

  // The same as the start and destroy subscriptions; nothing in the game calls them.
  void AddListener() { GameplayConfig(); }
  void RemoveListener() { RemoveGameplayConfig(); }

  // Drops the ship; resets energy, inventory, skills, tech tree and container (not the capacity).
  void Reset() override;

 protected:
  void onStart() override;    // subscribes to the level manager and the bus ...
  void onDestroy() override;  // ... and unsubscribes in the same order

 private:
  void GameplayConfig();
  void RemoveGameplayConfig();
  void OnPluginLock(Evt_PluginElementUnlock& message);
  void OnNextLayer(NextLayerEvent& message);
  void OnTechTreeNodeStateChange(Evt_TechTreeNodeStateChange& message);
  void OnGameOver(GameOverEvent& message);

  eng::Ref<ember::Energy> _energy;
  eng::Ref<ember::Plugin> _plugin;
  std::shared_ptr<ember::Spaceship> _spaceship;
  eng::Ref<ember::Energy_Overflow> _energyOverflow;
  eng::Ref<ember::SkillManager> _skillManager;
  eng::Ref<ember::TechTreeMgr> _techTreeMgr;
  std::int32_t _haveSteps = 0;
  std::int32_t _usedSteps = 0;

  std::uint64_t _beforeEnterToken = 0;  // level manager subscriptions, 0 when none
  std::uint64_t _afterInitToken = 0;
  bool _listening = false;
};

}  // namespace ember
