// ReactionContext: the per-map object handed to every plugin hook of a reaction: the player, the
// map, the count of empty piles and the split count. Made with its map, owned by it. Making it
// and setting either count sends Evt_ReactionContextChange (also when the value is unchanged).
#pragma once

#include "engine/core/Ref.h"

#include "game/run/OpaqueRef.h"

#include <cstdint>

namespace ember {

class Map;

class ReactionContext final {
 public:
  ReactionContext(OpaqueRef player, ::ember::Map* map);  // sends the message
  ReactionContext(const ReactionContext&) = delete;
  ReactionContext& operator=(const ReactionContext&) = delete;

  OpaqueRef Player;  // Mgr::Player() when the map was made, read through PlayerParts; null counts as unset
  eng::Ref<::ember::Map> Map;

  std::int32_t ElementZeroCount() const { return _elementZeroCount; }
  void SetElementZeroCount(std::int32_t count);
  std::int32_t FissionCount() const { return _fissionCount; }
  void SetFissionCount(std::int32_t count);

 private:
  void SendChange();

  std::int32_t _elementZeroCount = 0;
  std::int32_t _fissionCount = 0;
};

}  // namespace ember
