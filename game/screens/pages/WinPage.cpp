// WinPage: the delayed ending texts and the flourish on the window's close.

#include "game/screens/pages/WinPage.h"

#include "engine/core/Log.h"
#include "engine/feedback/FeedbackPlayer.h"

#include "game/framework/EventBus.h"
#include "game/framework/Listener.h"
#include "game/reactor/event/ReactionEvents.h"
#include "game/screens/story/WindowMgr.h"

#include <string>
#include <vector>

namespace ember {

// Tells the ending after a win: the handler starts a routine that waits, hands these texts to the
// message window in order and hooks the flourish to the window's next close. The views point at
// string literals and are copied into strings when shown.
const std::array<std::string_view, 3> WinPage::kTexts{
    "在无数次的尝试和调配后，恒星反应炉内部终于达到了奇妙的平衡。能量核在格子间以完美的节奏扩散和聚变，"
    "连锁反应像涟漪般层层叠加，无穷无尽",
    "牵绕着人类的梦魇终于消散，悬在头顶的达摩克里斯之剑不复存在，人类掌握了无尽能源",
    "恭喜你，指挥官，您带领人类进入了新纪元",
};

void WinPage::onStart() {
  EventBus::AddListener<GameWinEvent>(Listener::Of<&WinPage::OnRecieveWin>(this));
  _listening = true;
}

void WinPage::onDestroy() {
  if (_listening) EventBus::RemoveListener<GameWinEvent>(Listener::Of<&WinPage::OnRecieveWin>(this));
}

void WinPage::OnRecieveWin(GameWinEvent& /*message*/) { startRoutine(IE_Delay(this)); }

// Static with a Ref instead of a member routine, so that after the wait it can tell whether the
// page still exists before using it.
eng::Routine WinPage::IE_Delay(eng::Ref<WinPage> self) {
  co_await eng::waitSeconds(kDelaySeconds);
  if (!self) co_return;
  WindowMgr* window = WindowMgr::instance();
  if (!window) {
    eng::Log::error("WinPage: no message window in the scene; the ending texts are not shown");
    co_return;
  }
  window->ShowWindows(std::vector<std::string>(kTexts.begin(), kTexts.end()));
  // The window can outlive this page, so the callback holds a Ref and tests it again.
  window->OnHideEnd_Once.Add([self] {
    if (self && self->FBs_Win) self->FBs_Win->play();
  });
}

}  // namespace ember
