// SimUI_Button_TopRoomSelector: a page tab. Selecting it makes it the current tab, plays its
// selection looks and announces the page change with Evt_EnterPage, on which the screens show,
// hide or rebuild themselves. Code switches pages only through the tabs registered in
// RuntimeDataMgr::Pages. Main thread only.
#pragma once

#include "engine/core/Ref.h"

#include "game/ui/SimUI_Button.h"

#include <string>
#include <string_view>

namespace ember {

class RuntimeDataMgr;

class SimUI_Button_TopRoomSelector final : public SimUI_Button {
 public:
  static constexpr std::string_view kTypeName = "SimUI_Button_TopRoomSelector";

  // While false no tab reacts to the cursor; OnSelect called by code still switches the page.
  // Lasts for the process (the tutorial switches it off and on).
  static inline bool Switch_TopRoomSelector = true;

  // Scene content.
  std::string ToWhichPage;
  eng::Ref<eng::FeedbackPlayer> FBs_OnSelected;
  eng::Ref<eng::FeedbackPlayer> FBs_OnDeselect;

  // The tab registered for the page; null without a RuntimeDataMgr, a tab, or once it is gone.
  // Valid for the current call.
  static SimUI_Button_TopRoomSelector* Of(std::string_view page);
  // The selected tab; null without a RuntimeDataMgr, a selection, or once it is gone.
  static SimUI_Button_TopRoomSelector* Current();

  // Selects the tab; selecting the current tab again does nothing.
  void OnSelect();

 protected:
  void onCreate() override;  // finds RuntimeDataMgr, hooks OnSelect to the click, registers the tab
  void TestCursor() override;

 private:
  eng::Ref<RuntimeDataMgr> _runtime;
};

}  // namespace ember
