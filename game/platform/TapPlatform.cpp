// TapPlatform: the TapTap adapter; its sign-in and compliance flow is not built yet.

#include "game/platform/TapPlatform.h"

#include "game/framework/MyLog.h"

namespace ember {

void TapPlatform::InitSDK() {
  // TODO(platform): hand over to the TapTap sign-in and compliance flow once it exists.
  MyLog::Warning("TapTap登录与防沉迷流程尚未接入");
}

}  // namespace ember
