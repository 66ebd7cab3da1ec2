// AppJumpPermission: asks Android (11 and later) for the permission to see the other installed
// apps, which a jump to another app needs. RequestPermissionProcess runs a list of permissions.
// Through IAndroidBridge; nothing in the game constructs either yet. Main thread.
#pragma once

#include "game/platform/IPermission.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ember {

class AppJumpPermission final : public IPermission {
 public:
  static constexpr std::string_view kPermission = "android.permission.QUERY_ALL_PACKAGES";
  static constexpr int kQueryPackagesApi = 30;  // Android 11

  static bool CheckAndroidVersion(int version);  // a failing query throws
  void RequestPermission() override;
};

class RequestPermissionProcess final : public IProcess {
 public:
  // Keeps the list itself, not a copy: it must outlive the process.
  explicit RequestPermissionProcess(std::vector<std::shared_ptr<IPermission>>& list) : _list(list) {}
  eng::Routine ProcessAsync() override;  // asks every entry at once, in order; no further steps

 private:
  std::vector<std::shared_ptr<IPermission>>& _list;
};

}  // namespace ember
