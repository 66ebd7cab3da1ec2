// LoginPanel: the sign-in button.

#include "game/platform/LoginPanel.h"

#include "game/platform/PlatformMgr.h"
#include "game/run/Mgr.h"

namespace ember {

void LoginPanel::onStart() {
  if (eng::Button* b = button.get()) b->onClick.add(this, &LoginPanel::OnLoginClick);
}

void LoginPanel::onDestroy() {
  if (eng::Button* b = button.get()) b->onClick.remove(this, &LoginPanel::OnLoginClick);
}

void LoginPanel::OnLoginClick() {
  // A click does nothing when no platform manager is found, and LoginTask itself passes it on only
  // once the manager has an adapter.
  if (ember::PlatformMgr* platform = Mgr::PlatformMgr().As<ember::PlatformMgr>()) platform->LoginTask();
}

}  // namespace ember
