// PlayerParts: the installed reader and giver.

#include "game/progression/PlayerParts.h"

#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/ScreenEvents.h"
#include "game/progression/Energy.h"
#include "game/run/Mgr.h"

namespace ember {
namespace {
// Forwards part lookups and plugin gifts through two function pointers, both null until
// InstallPlayerParts replaces them together. Lookups start from a player handle, and a missing
// reader gives the same all-null parts as an unset handle.
PlayerPartsReader s_reader = nullptr;
PluginGiver s_giver = nullptr;
}  // namespace

void InstallPlayerParts(PlayerPartsReader reader, PluginGiver giver) {
  s_reader = reader;
  s_giver = giver;
}

PlayerParts PartsOf(const OpaqueRef& player) { return player && s_reader ? s_reader(player) : PlayerParts{}; }

PlayerParts CurrentPlayerParts() { return PartsOf(Mgr::Player()); }

void GivePlayerPlugin(std::string_view pluginId) {
  if (s_giver) {
    s_giver(pluginId);
    // The giver ends by sending Evt_GainNewPlugin itself, so falling through would announce the
    // plugin twice.
    return;
  }
  EventBus::SendMessage(ReferencePool::Spawn<Evt_GainNewPlugin>()->Set(pluginId));
}

void AddPlayerEnergy(std::int64_t x) {
  if (ember::Energy* energy = CurrentPlayerParts().energy) energy->SetEnergyChange(x);
}

}  // namespace ember
