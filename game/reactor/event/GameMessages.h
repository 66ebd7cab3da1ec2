// GameMessages: the 36 game messages, and the list of them for code that walks every class
// (tests, tools). Include this or the group header a file needs.
#pragma once

#include "game/framework/event/EnergyEvents.h"
#include "game/framework/event/ScreenEvents.h"
#include "game/progression/event/ProgressionEvents.h"
#include "game/reactor/event/LevelEvents.h"
#include "game/reactor/event/PluginEvents.h"
#include "game/reactor/event/ReactionEvents.h"

#include <tuple>

namespace ember {

// Every message class, in catalogue order.
using AllGameMessages =
    std::tuple<StartLinkEvent, NextLayerEvent, ElementFusionResultEvent, Evt_Trigger_Fission, ElementFissionEvent,
               FissionElementMoveEvent, ElementOverflow, BeforeNowLayerEndEvent, NowLayerEndEvent, GameWinEvent,
               EndLinkEvent, Evt_ReactionContextChange, EnergyChangeEvent, Evt_ChargeLimitChange,
               Evt_EnergyContainerActiveCountChange, HaveNoneStepRemainEvent, GameOverEvent, MapInitEvent,
               MapInitFinishEvent, ExitMapEvent, Evt_PluginElementUnlock, PluginEvent, StartLinkCostValueChangeEvent,
               PluginElementGiveBackEvent, PluginElementCollectEvent, PluginElementOnceUsedTriggerEvent,
               Evt_SkillChange, Evt_TechTreeInit, Evt_TechTreeDestroy, Evt_TechTreeNodeStateChange, Evt_EnterPage,
               Evt_GainNewPlugin, Evt_ReflashEnergyBar, PlayerClickElementEvent, Evt_Flow_GameSceneChange,
               Evt_TestUI_Change>;

inline constexpr std::size_t kGameMessageCount = std::tuple_size_v<AllGameMessages>;
static_assert(kGameMessageCount == 36);

}  // namespace ember
