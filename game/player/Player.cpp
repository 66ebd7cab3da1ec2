// Player: the ship, the level entry callbacks and the step count.

#include "game/player/Player.h"

#include "game/framework/ConfigMgr.h"
#include "game/framework/ConstStr.h"
#include "game/framework/EventBus.h"
#include "game/framework/MyLog.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/EnergyEvents.h"
#include "game/levels/LevelManager.h"
#include "game/levels/Level_V2.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/Energy.h"
#include "game/progression/Energy_Overflow.h"
#include "game/progression/PlayerParts.h"
#include "game/progression/Plugin.h"
#include "game/progression/SkillHelper.h"
#include "game/progression/SkillManager.h"
#include "game/progression/Spaceship.h"
#include "game/progression/TechTreeHelper.h"
#include "game/progression/TechTreeMgr.h"
#include "game/progression/event/ProgressionEvents.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/reactor/event/LevelEvents.h"
#include "game/reactor/event/ReactionEvents.h"
#include "game/run/Mgr.h"

#include <string>

namespace ember {
namespace {

// Works as a plain function pointer: it turns the opaque handle back into a Player and returns
// empty parts when that fails, so rules below the player need not include it. The six values are
// matched by position, so their order must follow PlayerParts.
PlayerParts readParts(const OpaqueRef& handle) {
  const Player* player = handle.As<Player>();
  if (!player) return {};
  return {player->Energy(),       player->Plugin(),      player->EnergyOverflow(),
          player->SkillManager(), player->TechTreeMgr(), player->Spaceship()};
}

}  // namespace

// Both installed functions belong to no particular Player: readParts gets its player as a handle
// and GainPlugin looks it up through Mgr, so constructing another Player installs the same pair
// again.
Player::Player() { InstallPlayerParts(&readParts, &PlayerHelper::GainPlugin); }

void Player::SetSceneRefs(ember::Energy* energy, ember::Plugin* plugin, ember::Energy_Overflow* energyOverflow,
                          ember::SkillManager* skillManager, ember::TechTreeMgr* techTreeMgr) {
  _energy = energy;
  _plugin = plugin;
  _energyOverflow = energyOverflow;
  _skillManager = skillManager;
  _techTreeMgr = techTreeMgr;
}

void Player::onStart() { GameplayConfig(); }
void Player::onDestroy() { RemoveGameplayConfig(); }

void Player::GameplayConfig() {
  // Without this test a call to AddListener after onStart would overwrite both level manager
  // tokens, and RemoveGameplayConfig could then take out only the newer pair of callbacks.
  if (_listening) return;  // one subscription each, as the bus would keep it
  _listening = true;
  if (ember::LevelManager* levels = Mgr::LevelManager().As<ember::LevelManager>()) {
    // The callbacks hold a Ref and test it before use, so a level entered after this component is
    // gone does not call into a dead player.
    eng::Ref<Player> self = this;
    _beforeEnterToken = levels->OnBeforeEnterLevel.add([self](Level_V2& level) {
      if (self) self->OnBeforeEnterLevel(level);
    });
    _afterInitToken = levels->OnAfterLevelInit.add([self](Level_V2& level, ember::Map& map) {
      if (self) self->OnAfterMapInit(level, map);
    });
  } else {
    MyLog::Error("Player没有找到LevelManager，无法支付关卡消耗");
  }
  // The bus needs no stored token: RemoveGameplayConfig builds the same listener again from the
  // same method and object, so each line here needs its twin there.
  EventBus::AddListener<Evt_PluginElementUnlock>(Listener::Of<&Player::OnPluginLock>(this));
  EventBus::AddListener<NextLayerEvent>(Listener::Of<&Player::OnNextLayer>(this));
  EventBus::AddListener<Evt_TechTreeNodeStateChange>(Listener::Of<&Player::OnTechTreeNodeStateChange>(this));
  EventBus::AddListener<GameOverEvent>(Listener::Of<&Player::OnGameOver>(this));
}

void Player::RemoveGameplayConfig() {
  if (!_listening) return;
  _listening = false;
  // The level manager may already be gone at teardown; then just the tokens are cleared, and the
  // bus listeners are still removed below.
  if (ember::LevelManager* levels = Mgr::LevelManager().As<ember::LevelManager>()) {
    levels->OnBeforeEnterLevel.remove(_beforeEnterToken);
    levels->OnAfterLevelInit.remove(_afterInitToken);
  }
  _beforeEnterToken = _afterInitToken = 0;
  EventBus::RemoveListener<Evt_PluginElementUnlock>(Listener::Of<&Player::OnPluginLock>(this));
  EventBus::RemoveListener<NextLayerEvent>(Listener::Of<&Player::OnNextLayer>(this));
  EventBus::RemoveListener<Evt_TechTreeNodeStateChange>(Listener::Of<&Player::OnTechTreeNodeStateChange>(this));
  EventBus::RemoveListener<GameOverEvent>(Listener::Of<&Player::OnGameOver>(this));
}

void Player::SetSpaceship(std::string_view /*spaceship*/) {
  // The default ship whatever id is asked for: the game has one ship.
  const auto tables = ConfigMgr::Instance()->Tables();
  // Missing tables and a missing record both end as a null record, and the return below comes
  // before any member changes, so an earlier ship stays in use.
  auto record = tables ? tables->TbSpaceship().GetOrDefault(ConstStr::DefaultSpaceship()) : nullptr;
  if (!record) {
    MyLog::Error("没有找到飞船" + ConstStr::DefaultSpaceship() + "的数据配置");
    return;
  }
  _spaceship = std::make_shared<ember::Spaceship>();
  _spaceship->SetConfig(record);
  if (_energy) _energy->SetModel(_spaceship);
  if (_energyOverflow) _energyOverflow->SetModel(_spaceship);  // State Idle: one count message
  if (_plugin)
    for (const auto& id : _spaceship->InitPlguinsID()) _plugin->GetPlugin(id);  // held, not unlocked
  // Comes last because boosts granted while the tree is built act at once, on energy, capacity or
  // charge limit; the energy and the container must already have the new ship.
  TechTreeHelper::CreateTechTree(_spaceship->BindTechTreeID());                 // cost-0 boosts are granted inside
}

// With 3 steps, the first two calls leave 2 and 1, and the third leaves 0 and sends the event. A
// call beyond that would send it again, which is why StartLink asks HasStep first.
void Player::ConsumeStep() {
  _usedSteps += 1;
  if (_haveSteps - _usedSteps <= 0) EventBus::SendMessage(ReferencePool::Spawn<HaveNoneStepRemainEvent>());
}

void Player::OnBeforeEnterLevel(Level_V2& level) {
  // The cost is widened to 64 bits before the minus, so negating it cannot overflow; a cost of 5
  // becomes a change of -5.
  if (_energy) _energy->SetEnergyChange(-std::int64_t{level.Cost()});  // stops at 0
}

// Must run once for each new map, since the split hooks sit on that map's elements; a second run
// on the same map would add a second hook and pay each split twice.
void Player::OnAfterMapInit(Level_V2& level, ember::Map& map) {
  eng::Ref<Player> self = this;
  for (int x = 0; x < map.Width(); ++x) {
    for (int y = 0; y < map.Height(); ++y) {
      ember::Element* element = map.GetElement(GridPos{x, y});
      if (!element) continue;
      // The hook goes with the pile when the map is destroyed.
      element->OnElementFission.add([self] {
        if (self) self->OnElementFission();
      });
    }
  }
  // Both counters are set together because HasStep looks at their difference: 3 used steps carried
  // into a level of 5 would leave 2.
  _haveSteps = level.Step();
  _usedSteps = 0;
}

void Player::OnElementFission() {
  // The rate is read at the moment of the split, so a boost that raises it during a level counts
  // from the next split on.
  if (_energy) _energy->SetEnergyChange(_energy->FissionEnergy());
}

// Unlocks without buying: no unit enters the inventory here, unlike GainPlugin.
void Player::OnPluginLock(Evt_PluginElementUnlock& message) { PlayerHelper::UnlockPlugin(message.pluginId); }

void Player::OnNextLayer(NextLayerEvent& /*message*/) {}

// Other state changes, and messages without a node, are ignored. The boost is granted with the
// place TechTree, which tells it apart from one on the bar.
void Player::OnTechTreeNodeStateChange(Evt_TechTreeNodeStateChange& message) {
  if (!message.Node || message.Node->State() != TechTreeNode::ETechTreeNodeState::Unlocked) return;
  SkillHelper::GainSkillDirectly(message.Node->BindBoostID(), ESkillPlace::TechTree);
}

void Player::OnGameOver(GameOverEvent& /*message*/) {
  if (ember::LevelManager* levels = Mgr::LevelManager().As<ember::LevelManager>()) levels->Clear();
}

void Player::Reset() {
  // Gives up this component's share of the ship only; the next line therefore asks Energy for its
  // own model instead of testing this pointer.
  _spaceship.reset();
  if (_energy && _energy->Model()) _energy->Reset();  // no ship was ever given: nothing to go back to
  if (_plugin) _plugin->Reset();
  if (_skillManager) _skillManager->Reset();  // effects stay applied
  if (_techTreeMgr) _techTreeMgr->Reset();
  if (_energyOverflow) _energyOverflow->Reset();
}

}  // namespace ember
