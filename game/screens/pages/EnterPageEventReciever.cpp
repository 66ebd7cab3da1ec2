// EnterPageEventReciever: the page root's enter and exit.

#include "game/screens/pages/EnterPageEventReciever.h"

#include "engine/feedback/FeedbackPlayer.h"

#include "game/framework/EventBus.h"
#include "game/framework/Listener.h"
#include "game/framework/event/ScreenEvents.h"

#include <utility>

namespace ember {

// Listens for page changes from start to destruction and answers each one with the enter sequence,
// the exit sequence or nothing.
void EnterPageEventReciever::onStart() {
  EventBus::AddListener<Evt_EnterPage>(Listener::Of<&EnterPageEventReciever::OnRecievenEvent>(this));
  _listening = true;
}

void EnterPageEventReciever::onDestroy() {
  if (_listening) EventBus::RemoveListener<Evt_EnterPage>(Listener::Of<&EnterPageEventReciever::OnRecievenEvent>(this));
}

void EnterPageEventReciever::OnRecievenEvent(Evt_EnterPage& message) {
  // The flag is set whichever branch follows, so a first change that enters the set also ends the
  // special case for the first exit.
  const bool first = !std::exchange(_placed, true);
  if (PageNames.contains(message.PageName)) {
    if (FBs_EnterPage) FBs_EnterPage->play();
  } else if (first || PageNames.contains(message.LeavingPageName)) {
    if (FBs_ExitPage) FBs_ExitPage->play();
  }
}

}  // namespace ember
