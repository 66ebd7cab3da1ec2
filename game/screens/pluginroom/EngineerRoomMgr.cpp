// EngineerRoomMgr: sprites, blocks and the hand copy.

#include "game/screens/pluginroom/EngineerRoomMgr.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"

#include "game/framework/EventBus.h"
#include "game/framework/Listener.h"
#include "game/framework/MyLog.h"
#include "game/framework/event/ScreenEvents.h"
#include "game/player/Player.h"
#include "game/progression/Plugin.h"
#include "game/reactor/event/LevelEvents.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/pluginroom/SimUI_Plugin_Kuai.h"
#include "game/ui/ColorComponent.h"
#include "game/ui/SimUI_Cursor.h"

#include <algorithm>

namespace ember {

// Keeps the plugin room's inventory blocks in step with the inventory and makes the picture of a
// plugin carried in the hand. The first instance registers itself; onStart loads the sprites,
// builds the blocks and subscribes, after which map and page events rebuild or clear them.
// SpriteOf serves the hand copy here and the slots of the room from the same table.
void EngineerRoomMgr::onCreate() {
  if (s_instance && s_instance.get() != this) {
    eng::destroy(&object());
  } else {
    s_instance = this;
  }
}

void EngineerRoomMgr::onStart() {
  // Filled before Init, so a block that asks for its icon while spawning finds the table ready.
  for (auto& sprite : eng::Sprites::loadAll(RuntimeDataMgr::PLUGIN_SPRITE_DIR))
    Dict_PluginSPrites[sprite->name()] = sprite;
  Init();
  // Paired with the removals in onDestroy.
  EventBus::AddListener<MapInitEvent>(Listener::Of<&EngineerRoomMgr::OnMapInit>(this));
  EventBus::AddListener<Evt_EnterPage>(Listener::Of<&EngineerRoomMgr::OnEnterPage>(this));
}

void EngineerRoomMgr::onDestroy() {
  EventBus::RemoveListener<MapInitEvent>(Listener::Of<&EngineerRoomMgr::OnMapInit>(this));
  EventBus::RemoveListener<Evt_EnterPage>(Listener::Of<&EngineerRoomMgr::OnEnterPage>(this));
  // A duplicate that destroyed itself in onCreate also comes through here, and must not unregister
  // the instance that stays.
  if (s_instance.get() == this) s_instance = nullptr;
}

std::shared_ptr<const eng::Sprite> EngineerRoomMgr::SpriteOf(std::string_view pluginID) {
  if (auto it = Dict_PluginSPrites.find(pluginID); it != Dict_PluginSPrites.end()) return it->second;
  // emplace reports true just the first time an id is inserted, which limits the error to one line
  // per id although the slots and the hand may ask repeatedly.
  if (_missingSaid.emplace(pluginID).second)
    MyLog::Error("插件", std::string(pluginID), "没有图标（", std::string(RuntimeDataMgr::PLUGIN_SPRITE_DIR),
                 "），显示占位图");
  return Placeholder;
}

void EngineerRoomMgr::Pub_CopyPluginToHand(std::string_view pluginID) {
  RuntimeDataMgr* data = RuntimeDataMgr::Instance();
  if (!data) return;
  // There is one hand, so the previous picture is destroyed before its reference is overwritten;
  // otherwise it would stay in the scene with nothing pointing to it.
  if (data->PlayerCurrentHandPlugin) {
    eng::destroy(data->PlayerCurrentHandPlugin.get());
    data->PlayerCurrentHandPlugin = nullptr;
  }
  // The object's name carries the plugin id: the slots and the recycle control read it back
  // through name() to learn what is held, so it must stay exactly the id.
  eng::Object* hand = eng::createObject(std::string(pluginID));
  hand->setLocalScale({spriteScale, spriteScale, 1});
  if (const SimUI_Cursor* cursor = data->Cursor.As<SimUI_Cursor>()) hand->setPosition(cursor->object().position());
  auto* sr = hand->addComponent<eng::SpriteRenderer>();
  sr->sprite = SpriteOf(pluginID);
  if (eng::SortingLayers::has(kHandLayer)) sr->setSortingLayer(kHandLayer);
  sr->sortingOrder = kHandSortingOrder;
  hand->addComponent<ColorComponent>()->colorGroup = ColorComponent::EColorGroup::Lightest;
  data->PlayerCurrentHandPlugin = hand;
}

std::vector<std::string> EngineerRoomMgr::ListedPlugins() {
  Player* player = Mgr::Player().As<Player>();
  const ember::Plugin* inventory = player ? player->Plugin() : nullptr;
  if (!inventory) return {};
  std::vector<std::string> ids = inventory->AllUnlockedPlugin();
  // Adds the held ids not listed yet. With A and B unlocked and B and C held, the result is A, B,
  // C; the search also covers ids appended in this loop, so a repeated held id appears once.
  for (const PluginInfo& held : inventory->HavePluginInfos())
    if (std::find(ids.begin(), ids.end(), held.id) == ids.end()) ids.push_back(held.id);
  return ids;
}

void EngineerRoomMgr::ClearBlocks() {
  // An entry is empty once its block has been destroyed elsewhere, hence the test.
  for (const auto& block : PluginKuaiList)
    if (block) eng::destroy(&block->object());
  PluginKuaiList.clear();
}

// Rebuilt, not appended: a map built while the room is open would otherwise double the blocks.
void EngineerRoomMgr::Init() {
  ClearBlocks();
  for (const std::string& id : ListedPlugins()) {
    eng::Object* block = eng::Resources::instantiate(Template_Kuai, KuaiLayout.get());
    auto* kuai = block ? block->getComponent<SimUI_Plugin_Kuai>() : nullptr;
    if (!kuai) {
      MyLog::Error("插件库存块模板", Template_Kuai, "不存在或没有SimUI_Plugin_Kuai");
      if (block) eng::destroy(block);
      // One template serves all the ids, so the loop ends here instead of logging the same error
      // for each remaining plugin.
      return;
    }
    // Listed before OnSpawn runs, so the next ClearBlocks finds the block even if OnSpawn throws.
    PluginKuaiList.emplace_back(kuai);
    kuai->OnSpawn(id);
  }
}

void EngineerRoomMgr::OnMapInit(MapInitEvent&) { Init(); }

void EngineerRoomMgr::OnEnterPage(Evt_EnterPage& message) {
  if (message.PageName == RAM::ENGINEERROOMPAGE)
    Init();
  else if (message.LeavingPageName == RAM::ENGINEERROOMPAGE)
    ClearBlocks();
}

}  // namespace ember
