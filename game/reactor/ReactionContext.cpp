// ReactionContext: every change of a count is announced, unchanged values included; the reactor
// readouts rely on hearing one message per setting.

#include "game/reactor/ReactionContext.h"

#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/reactor/Map.h"
#include "game/reactor/event/ReactionEvents.h"

namespace ember {

ReactionContext::ReactionContext(OpaqueRef player, ::ember::Map* map) : Player(player), Map(map) { SendChange(); }

void ReactionContext::SetElementZeroCount(std::int32_t count) {
  _elementZeroCount = count;
  SendChange();
}

void ReactionContext::SetFissionCount(std::int32_t count) {
  _fissionCount = count;
  SendChange();
}

void ReactionContext::SendChange() {
  EventBus::SendMessage(ReferencePool::Spawn<Evt_ReactionContextChange>()->Set(this));
}

}  // namespace ember
