// Test_SDK: the developers' sign-out.

#include "game/platform/Test_SDK.h"

#include "game/platform/PlatformMgr.h"
#include "game/run/Mgr.h"

namespace ember {

void Test_SDK::Logout() {
  if (ember::PlatformMgr* platform = Mgr::PlatformMgr().As<ember::PlatformMgr>()) platform->LoginOut();
}

}  // namespace ember
