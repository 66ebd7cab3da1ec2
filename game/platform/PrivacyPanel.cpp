// PrivacyPanel: the stored consent, the reading check and what agreeing starts.

#include "game/platform/PrivacyPanel.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/core/App.h"
#include "engine/core/Prefs.h"

#include "game/framework/MyLog.h"
#include "game/platform/DialoguePanel.h"
#include "game/platform/LinkOpener.h"
#include "game/platform/PlatformMgr.h"
#include "game/platform/TestUIHelper.h"
#include "game/run/Mgr.h"

namespace ember {

// Puts the platform start behind a stored consent. Showing the panel sizes the policy text and
// then reads the preference: a stored 1 goes straight to Agree, any other value waits for the
// buttons. Sizing and scrollbar events do nothing but raise _isSeen, and a click on agree reaches
// Agree only once that flag is up. The listeners added at creation are removed with the same
// object and method at destruction.
void PrivacyPanel::onCreate() {
  if (eng::Button* b = agreeBtn.get()) b->onClick.add(this, &PrivacyPanel::OnAgreeClick);
  if (eng::Button* b = disagreeBtn.get()) b->onClick.add(this, &PrivacyPanel::OnDisAgreeClick);
  if (eng::ScrollView* view = scrollView.get())
    if (eng::Scrollbar* bar = view->verticalScrollbar())
      bar->onValueChanged.add(this, &PrivacyPanel::OnVerticalValueChange);
}

void PrivacyPanel::onDestroy() {
  if (eng::Button* b = agreeBtn.get()) b->onClick.remove(this, &PrivacyPanel::OnAgreeClick);
  if (eng::Button* b = disagreeBtn.get()) b->onClick.remove(this, &PrivacyPanel::OnDisAgreeClick);
  if (eng::ScrollView* view = scrollView.get())
    if (eng::Scrollbar* bar = view->verticalScrollbar())
      bar->onValueChanged.remove(this, &PrivacyPanel::OnVerticalValueChange);
}

void PrivacyPanel::OnShow() {
  SetPreferHeight();
  if (eng::FeedbackPlayer* h = hide.get()) h->stop();
  if (eng::FeedbackPlayer* s = show.get()) s->play();
  IsHadProved();
}

// Text 500 high gives a content height of 600: a viewport of 600 or more marks the policy as read,
// one of 550 leaves that to the scrollbar. A missing reference returns early and leaves _isSeen as
// it was.
void PrivacyPanel::SetPreferHeight() {
  eng::ScrollView* view = scrollView.get();
  eng::CanvasText* policy = text.get();
  if (!view || !policy || !view->content || !view->viewport) return;
  const float height = policy->preferredHeight() + kContentExtraHeight;
  view->content->setSizeWithCurrentAnchors(eng::Axis::Vertical, height);
  // A policy that fits the viewport has nothing to scroll to: it counts as read.
  if (height <= view->viewport->rect().h) _isSeen = true;
  view->refresh();
}

void PrivacyPanel::IsHadProved() {
  const auto stored = eng::Prefs::getInt(_privacyKey);
  if (!stored) {
    eng::Prefs::setInt(_privacyKey, 0);  // shown once, not agreed yet
    return;
  }
  if (*stored == 1) Agree();  // agreed at an earlier start: the panel goes before it is drawn
}

void PrivacyPanel::OnVerticalValueChange(float value) {
  // The comparison is strict, so exactly 0.8 does not count. Nothing here clears the flag, so
  // scrolling back up keeps the policy read.
  if (value > kSeenValue) _isSeen = true;
}

void PrivacyPanel::OnAgreeClick() {
  if (_isSeen) {
    Agree();
    return;
  }
  TestUIHelper::Show<DialoguePanel>();
  DialoguePanel* dialogue = nullptr;
  // Without a loaded dialogue the hint is skipped; either way no consent is stored on this path.
  if (TestUIHelper::TryGet<DialoguePanel>(dialogue)) dialogue->SetDialogue("请拖动右侧进度条，查看隐私政策", nullptr);
}

void PrivacyPanel::Agree() {
  // Stored first: a platform start that fails must not cost the player the consent.
  eng::Prefs::setInt(_privacyKey, 1);
  TestUIHelper::Hide<PrivacyPanel>();
  if (ember::PlatformMgr* platform = Mgr::PlatformMgr().As<ember::PlatformMgr>()) {
    try {
      platform->Init();
    } catch (const std::exception& e) {
      MyLog::LogException(e);
    }
  } else {
    // Like a failed Init, this still runs on to the Destroy below, so the panel goes in every case
    // handled here.
    MyLog::Error("没有PlatformMgr，无法启动平台");
  }
  TestUIHelper::Destroy<PrivacyPanel>();
}

void PrivacyPanel::OnHide() {
  if (eng::FeedbackPlayer* s = show.get()) s->stop();
  if (eng::FeedbackPlayer* h = hide.get()) h->play();
}

// Declining writes nothing, so the 0 stored on first show stays and the next start asks again.
void PrivacyPanel::OnDisAgreeClick() { eng::App::quit(); }

void PrivacyPanel::onPointerClick(const eng::PointerEvent& event) {
  eng::CanvasText* policy = text.get();
  if (!policy) return;
  if (const auto link = policy->linkAt(event.position)) LinkOpener::Open(*link);
}

}  // namespace ember
