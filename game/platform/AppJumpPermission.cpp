// AppJumpPermission: the version check and the guarded request.

#include "game/platform/AppJumpPermission.h"

#include "engine/core/Log.h"

#include "game/platform/IAndroidBridge.h"

#include <string>

namespace ember {
namespace {

struct BridgeHolder {
  std::shared_ptr<IAndroidBridge> bridge = std::make_shared<NoAndroidBridge>();
};
// The function-local static is built on the first call, so a bridge is in place whichever function
// asks first, even during static initialisation.
BridgeHolder& holder() {
  static BridgeHolder h;
  return h;
}

}  // namespace

IAndroidBridge& IAndroidBridge::Bridge() { return *holder().bridge; }

// Null is swapped for a NoAndroidBridge, so the holder is never empty and Bridge() can dereference
// it without a check. A reference taken from Bridge() before this call must not be used
// afterwards, since the holder may have been the old bridge's last owner.
void IAndroidBridge::SetBridge(std::shared_ptr<IAndroidBridge> bridge) {
  holder().bridge = bridge ? std::move(bridge) : std::make_shared<NoAndroidBridge>();
}

bool AppJumpPermission::CheckAndroidVersion(int version) {
  return IAndroidBridge::Bridge().GetStaticInt("android.os.Build$VERSION", "SDK_INT") >= version;
}

void AppJumpPermission::RequestPermission() {
  if (!CheckAndroidVersion(kQueryPackagesApi)) return;  // older Android shows every app anyway
  try {
    IAndroidBridge& bridge = IAndroidBridge::Bridge();
    if (bridge.HasUserAuthorizedPermission(kPermission)) {
      eng::Log::log("Already has permission");
    } else {
      bridge.RequestUserPermission(kPermission);  // the player's answer is not awaited
    }
  } catch (const std::exception& e) {
    eng::Log::error(std::string("Error requesting permission: ") + e.what());
  }
}

eng::Routine RequestPermissionProcess::ProcessAsync() {
  // Null entries are skipped. The empty Routine returned below tells the caller that nothing is
  // left to run.
  for (const auto& permission : _list)
    if (permission) permission->RequestPermission();
  return {};
}

}  // namespace ember
