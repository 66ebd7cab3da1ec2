// PrivacyPanel: the stored consent and what agreeing starts.

#include "game/platform/PrivacyPanel.h"

#include "engine/core/Prefs.h"

#include "game/framework/MyLog.h"
#include "game/platform/PlatformMgr.h"
#include "game/platform/TestUIHelper.h"
#include "game/run/Mgr.h"

namespace ember {

void PrivacyPanel::OnShow() { IsHadProved(); }

void PrivacyPanel::IsHadProved() {
  const auto stored = eng::Prefs::getInt(_privacyKey);
  if (!stored) {
    eng::Prefs::setInt(_privacyKey, 0);  // shown once, not agreed yet
    return;
  }
  if (*stored == 1) Agree();  // agreed at an earlier start: the panel goes before it is drawn
}

void PrivacyPanel::OnAgreeClick() {
  // TODO(platform): the dialogue asking to scroll the policy comes with the panel's screen.
  if (_isSeen) Agree();
}

void PrivacyPanel::Agree() {
  TestUIHelper::Hide<PrivacyPanel>();
  if (ember::PlatformMgr* platform = Mgr::PlatformMgr()) {
    platform->Init();
  } else {
    MyLog::Error("没有PlatformMgr，无法启动平台");
  }
  TestUIHelper::Destroy<PrivacyPanel>();
  eng::Prefs::setInt(_privacyKey, 1);
}

}  // namespace ember
