// EnterPageEventReciever: shows and hides one page root when the page tabs switch. It stands for a
// set of pages (the grid and the chrome are on several): entering one of them plays FBs_EnterPage,
// leaving one for a page outside the set plays FBs_ExitPage, and so does the scene's first page
// change when it enters none of them (a root starts in view, and with no tab current nothing is
// left). The scene's sequences move the root out of view rather than switching it off, so its
// routines and delayed draws keep running.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <set>
#include <string>
#include <string_view>

namespace eng {
class FeedbackPlayer;
}

namespace ember {

class Evt_EnterPage;

class EnterPageEventReciever final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "EnterPageEventReciever";

  // Scene content; either sequence may be absent.
  std::set<std::string, std::less<>> PageNames;
  eng::Ref<eng::FeedbackPlayer> FBs_EnterPage;
  eng::Ref<eng::FeedbackPlayer> FBs_ExitPage;

  void OnRecievenEvent(Evt_EnterPage& message);  // bus listener

 protected:
  void onStart() override;    // subscribes to Evt_EnterPage ...
  void onDestroy() override;  // ... and unsubscribes

 private:
  bool _listening = false;
  bool _placed = false;  // a page change has shown or hidden the root
};

}  // namespace ember
