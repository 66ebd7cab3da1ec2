// QQGroupButton: the group card's address and its delayed opening.

#include "game/screens/shell/QQGroupButton.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"

#include "game/framework/MyLog.h"
#include "game/platform/LinkOpener.h"
#include "game/ui/SimUI_Button.h"

#include <exception>

namespace ember {

std::string QQGroupButton::GroupUrl(std::string_view groupNumber) {
  return "mqqapi://card/show_pslcard?src_type=internal&version=1&uin=" + std::string(groupNumber) +
         "&card_type=group&source=qrcode";
}

void QQGroupButton::onCreate() { _btn = object().getComponent<SimUI_Button>(); }

void QQGroupButton::onStart() {
  if (!_btn) return;
  _btn->onClick.AddListener(SimEvent::Action::Of<&QQGroupButton::OnOpenQQGroup>(this));
  _listening = true;
}

void QQGroupButton::onDestroy() {
  if (_listening && _btn) _btn->onClick.RemoveListener(SimEvent::Action::Of<&QQGroupButton::OnOpenQQGroup>(this));
}

void QQGroupButton::OnOpenQQGroup() {
  if (_routine) stopRoutine(_routine);
  _routine = startRoutine(OpenQQGroup(GroupNumber));
}

eng::Routine QQGroupButton::OpenQQGroup(std::string groupNumber) {
  co_await eng::nextFrame();
  if (!LinkOpener::IsCommunityGroupNumber(groupNumber)) {  // it goes into the address as is
    MyLog::Error("社区：群号\"", groupNumber, "\"不是 5 到 12 位数字，不打开链接");
    co_return;
  }
  const std::string url = GroupUrl(groupNumber);
  MyLog::Log("社区：打开 ", url);  // the desktop opener opens nothing without a handler for the scheme
  try {
    eng::App::openURL(url);
  } catch (const std::exception& e) {
    MyLog::LogException(e);
    throw;
  }
}

}  // namespace ember
