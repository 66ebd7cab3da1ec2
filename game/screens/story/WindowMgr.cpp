// WindowMgr: showing and hiding texts, the tap's two display steps and the one-shot hooks.

#include "game/screens/story/WindowMgr.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/Pointer.h"
#include "engine/text/TextRenderer.h"

#include "game/ui/AnimationTimelineController.h"
#include "game/ui/SimUI_Button.h"

#include <utility>

namespace ember {

// Moves waiting texts from contentList into Content one at a time. A showing takes the front text
// and plays the show sequence; a tap queues a hide step and then a show step, and with nothing
// waiting that second step does nothing, so the window stays closed. The one-shot hooks run last
// in a step, when button, text and sequences are already switched.
void WindowMgr::onCreate() {
  eng::Pointer::setVisible(false);  // the game draws its own cursor; the cursor decides per frame on desktop
  if (s_instance && s_instance.get() != this) {
    eng::destroy(&object());
    return;
  }
  s_instance = this;
}

void WindowMgr::onStart() {
  if (ClickButton) {
    ClickButton->onClick.AddListener(
        SimUI_Button::SimEvent::Action::Of<&WindowMgr::OnClick>(this));  // removed in onDestroy
    _hooked = true;
  }
}

void WindowMgr::onDestroy() {
  if (_hooked && ClickButton)
    ClickButton->onClick.RemoveListener(SimUI_Button::SimEvent::Action::Of<&WindowMgr::OnClick>(this));
  // A duplicate turned away by onCreate must not clear the reference to the window in charge,
  // hence the comparison.
  if (s_instance.get() == this) s_instance = nullptr;
}

void WindowMgr::Enable(bool on) {
  if (ClickButton) ClickButton->Pub_SetEnable(on);
}

void WindowMgr::Play(const eng::Ref<eng::FeedbackPlayer>& sequence) {
  if (sequence) sequence->play();
}

void WindowMgr::Stop(const eng::Ref<eng::FeedbackPlayer>& sequence) {
  if (sequence) sequence->stop();
}

void WindowMgr::SetContent() {
  if (contentList.empty()) return;  // the window keeps its previous text
  if (Content) Content->text = contentList.front();
  contentRecord = contentList.front();
  contentList.erase(contentList.begin());
}

void WindowMgr::ShowWindows(std::vector<std::string> contents) {
  Enable(true);
  // New texts queue behind those already waiting: with A waiting, a call with B and C shows A and
  // leaves B, C.
  for (auto& content : contents) contentList.push_back(std::move(content));
  SetContent();
  Stop(FBs_HideWindow);
  Play(FBs_ShowWindow);
}

void WindowMgr::AddContentInList(std::string content) { contentList.push_back(std::move(content)); }

void WindowMgr::ShowWindow() {
  Enable(true);
  SetContent();
  Stop(FBs_HideWindow);
  Play(FBs_ShowWindow);
  OnShow_Once.Run();
  // Tested after OnShow_Once has run, so a text added by that hook counts as waiting and puts
  // OnShowEnd_Once off to a later showing.
  if (contentList.empty()) OnShowEnd_Once.Run();
}

void WindowMgr::ShowWindow(std::string content) {
  AddContentInList(std::move(content));
  ShowWindow();
}

void WindowMgr::HideWindow() {
  Enable(false);
  Stop(FBs_ShowWindow);
  Play(FBs_HideWindow);
  if (contentList.empty()) OnHideEnd_Once.Run();
}

void WindowMgr::OnClick() {
  const bool playing =
      (FBs_HideWindow && FBs_HideWindow->isPlaying()) || (FBs_ShowWindow && FBs_ShowWindow->isPlaying());
  if (playing) return;  // dropped, not buffered
  // Durations are read now: the sequences may change before the steps run.
  const float hideSeconds = FBs_HideWindow ? static_cast<float>(FBs_HideWindow->totalDuration()) : 0;
  const float showSeconds = FBs_ShowWindow ? static_cast<float>(FBs_ShowWindow->totalDuration()) : 0;
  eng::Ref<WindowMgr> self = this;
  AnimationTimelineController::AddAnimation(
      hideSeconds,
      [self] {
        if (self) self->HideWindow();
      },
      nullptr);
  AnimationTimelineController::AddAnimation(
      showSeconds,
      [self] {
        // The list is read when the step runs, not at the tap, so a text added in between, for
        // instance by an OnHideEnd_Once hook, still gets shown.
        if (self && !self->contentList.empty()) self->ShowWindow();
      },
      nullptr);
}

}  // namespace ember
