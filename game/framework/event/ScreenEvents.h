// ScreenEvents: pages entered, plugins gained, scene show and hide, start-up panels.
// One header per group of the catalogue: the classes are a few lines each and read best side by side.
// Pooled: spawn with ReferencePool::Spawn<T>(), fill with Set, hand to EventBus::SendMessage.
#pragma once

#include "game/framework/GridPos.h"
#include "game/framework/IEventMessage.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ember {

// Sent by SimUI_Button_TopRoomSelector.OnSelect; delivered now, listeners newest first.
// Heard by SimUI_Button_StartLinkButton, ElementBall, SimUI_Plugin, EngineerRoomMgr,
// EnterPageEventReciever, NavigationController and TutorialMgr.
// OnSpawn resets nothing: a reused message holds its last values until Set.
class Evt_EnterPage final : public EventMessage<Evt_EnterPage> {
 public:
  static constexpr std::string_view kClassName = "Evt_EnterPage";

  std::string PageName;         // "" in a new message
  std::string LeavingPageName;  // "" in a new message

  // The page left is the last different, non-empty page named before, also across scene reloads:
  // the pool hands out this same object again and OnSpawn keeps both names.
  Evt_EnterPage* Set(std::string_view pageName) {
    if (!PageName.empty() && PageName != pageName) LeavingPageName = PageName;
    PageName.assign(pageName);
    return this;
  }

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& v) const override {
    v.Field("PageName", std::string_view(PageName));
    v.Field("LeavingPageName", std::string_view(LeavingPageName));
  }
};

// Sent by PlayerHelper.GainPlugin; delivered now, listeners newest first.
// Heard by TutorialMgr.
// OnSpawn resets nothing: a reused message holds its last values until Set.
class Evt_GainNewPlugin final : public EventMessage<Evt_GainNewPlugin> {
 public:
  static constexpr std::string_view kClassName = "Evt_GainNewPlugin";

  std::string PluginID;

  Evt_GainNewPlugin* Set(std::string_view PluginID) {
    this->PluginID.assign(PluginID);
    return this;
  }

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& v) const override { v.Field("PluginID", std::string_view(PluginID)); }
};

// Sent by nobody and heard by nobody yet; delivered now, listeners newest first.
// OnSpawn resets nothing: a reused message holds its last values until Set.
class Evt_ReflashEnergyBar final : public EventMessage<Evt_ReflashEnergyBar> {
 public:
  static constexpr std::string_view kClassName = "Evt_ReflashEnergyBar";

  float ToValue = 0;
  float ChangeValue = 0;

  Evt_ReflashEnergyBar* Set(float ToValue, float ChangeValue) {
    this->ToValue = ToValue;
    this->ChangeValue = ChangeValue;
    return this;
  }

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& v) const override {
    v.Field("ToValue", ToValue);
    v.Field("ChangeValue", ChangeValue);
  }
};

// Sent by nobody yet; delivered now, listeners newest first.
// Heard by SimUI_Element.
// OnSpawn resets nothing: a reused message holds its last values until Set.
class PlayerClickElementEvent final : public EventMessage<PlayerClickElementEvent> {
 public:
  static constexpr std::string_view kClassName = "PlayerClickElementEvent";

  GridPos clickIndexPos;
  std::int32_t newValue = 0;

  PlayerClickElementEvent* Set(GridPos clickIndexPos, std::int32_t newValue) {
    this->clickIndexPos = clickIndexPos;
    this->newValue = newValue;
    return this;
  }

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& v) const override {
    v.Field("clickIndexPos", clickIndexPos);
    v.Field("newValue", newValue);
  }
};

// Sent by TapManager after the compliance check passes and by GameMain at the start of a
// replayed run; delivered now, listeners newest first. Heard by GameMain.
// OnSpawn resets nothing: a reused message holds its last values until Set.
class Evt_Flow_GameSceneChange final : public EventMessage<Evt_Flow_GameSceneChange> {
 public:
  static constexpr std::string_view kClassName = "Evt_Flow_GameSceneChange";
  enum class ESceneState : std::int32_t { Show = 0, Hide = 1 };
  static constexpr std::string_view EnumName(ESceneState s) {
    return s == ESceneState::Show ? "Show" : s == ESceneState::Hide ? "Hide" : "";
  }

  ESceneState NewState = ESceneState::Show;

  Evt_Flow_GameSceneChange* Set(ESceneState NewState) {
    this->NewState = NewState;
    return this;
  }

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& v) const override {
    v.EnumField("NewState", EnumName(NewState), static_cast<std::int32_t>(NewState));
  }
};

// Sent by TestUIHelper.Show, Hide and Destroy; delivered now, listeners newest first.
// Heard by TestUIMgr.
// OnSpawn resets nothing: a reused message holds its last values until Set.
class Evt_TestUI_Change final : public EventMessage<Evt_TestUI_Change> {
 public:
  static constexpr std::string_view kClassName = "Evt_TestUI_Change";
  enum class EStateChange : std::int32_t { Show = 0, Hide = 1, Destroy = 2 };
  static constexpr std::string_view EnumName(EStateChange s) {
    switch (s) {
      case EStateChange::Show:
        return "Show";
      case EStateChange::Hide:
        return "Hide";
      case EStateChange::Destroy:
        return "Destroy";
    }
    return "";
  }

  std::string PanelName;  // the panel's class name
  EStateChange State = EStateChange::Show;

  Evt_TestUI_Change* Set(std::string_view PanelName, EStateChange State) {
    this->PanelName.assign(PanelName);
    this->State = State;
    return this;
  }

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& v) const override {
    v.Field("PanelName", std::string_view(PanelName));
    v.EnumField("State", EnumName(State), static_cast<std::int32_t>(State));
  }
};

}  // namespace ember
