// ISDK: the adapter between the game and a platform's storefront and account service.
#pragma once

#include "game/run/ELanguage.h"
#include "game/run/EPlatform.h"

namespace ember {

class ISDK {
 public:
  virtual ~ISDK() = default;
  virtual void InitSDK() = 0;
  virtual EPlatform GetPlatform() const = 0;
  virtual ELanguage GetPlatformLanguage() const = 0;
  virtual void OpenStorePage() {}
  virtual void LoginBtnClick() {}
  virtual void LoginOut() {}
  // Whether the platform decides when the game is shown (TapTap's compliance check); those
  // without such a step show it once started.
  virtual bool HasComplianceStep() const { return false; }
  virtual bool ComplianceCleared() const { return true; }  // the check has passed in this process
};

}  // namespace ember
