// LevelEvents: entering and leaving levels and their maps, and plugin unlocks by a level.
// One header per group of the catalogue: the classes are a few lines each and read best side by side.
// Pooled: spawn with ReferencePool::Spawn<T>(), fill with Set, hand to EventBus::SendMessage.
#pragma once

#include "game/framework/IEventMessage.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ember {

class Map;  // game/reactor/Map.h

// Sent by LevelManager.EnterLevel with the level's new map; delivered now, listeners newest first.
// Heard by GridManager, Module_FissionDataDisplay, JumpingNumber, SimUI_Button_StartLinkButton and
// EngineerRoomMgr. map: valid during the dispatch only.
// OnSpawn resets map; the rest keeps its last values until Set.
class MapInitEvent final : public EventMessage<MapInitEvent> {
 public:
  static constexpr std::string_view kClassName = "MapInitEvent";

  ::ember::Map* map = nullptr;

  MapInitEvent* Set(::ember::Map* map) {
    this->map = map;
    return this;
  }

  void OnSpawn() override { map = nullptr; }
  void DescribeFields(MessageFieldVisitor& v) const override { v.Field("map", ObjectField::Of<::ember::Map>(map)); }
};

// Sent by LevelManager.EnterLevel right after MapInitEvent, and by the debug Test.Send;
// delivered now, listeners newest first. Heard by Map. No data.
class MapInitFinishEvent final : public EventMessage<MapInitFinishEvent> {
 public:
  static constexpr std::string_view kClassName = "MapInitFinishEvent";

  MapInitFinishEvent* Set() { return this; }  // changes nothing

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& /*v*/) const override {}
};

// Sent by LevelManager.ExitLevel with the map being left; delivered now, listeners newest first.
// Heard by nobody. map: valid during the dispatch only.
// OnSpawn resets map; the rest keeps its last values until Set.
class ExitMapEvent final : public EventMessage<ExitMapEvent> {
 public:
  static constexpr std::string_view kClassName = "ExitMapEvent";

  ::ember::Map* map = nullptr;

  ExitMapEvent* Set(::ember::Map* map) {
    this->map = map;
    return this;
  }

  void OnSpawn() override { map = nullptr; }
  void DescribeFields(MessageFieldVisitor& v) const override { v.Field("map", ObjectField::Of<::ember::Map>(map)); }
};

// Sent by Level.TeachGen and Level_V2.TeachGen; delivered now, listeners newest first.
// Heard by Player. An empty pluginId stands for none.
// OnSpawn resets pluginId; the rest keeps its last values until Set.
class Evt_PluginElementUnlock final : public EventMessage<Evt_PluginElementUnlock> {
 public:
  static constexpr std::string_view kClassName = "Evt_PluginElementUnlock";

  std::string pluginId;

  Evt_PluginElementUnlock* Set(std::string_view pluginId) {
    this->pluginId.assign(pluginId);
    return this;
  }

  void OnSpawn() override { pluginId.clear(); }
  void DescribeFields(MessageFieldVisitor& v) const override { v.Field("pluginId", std::string_view(pluginId)); }
};

}  // namespace ember
