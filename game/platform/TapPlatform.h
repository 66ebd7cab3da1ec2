// TapPlatform: the adapter for the TapTap build; everything goes to the TapTap sign-in and
// compliance flow (TapManager), whose code 500 shows the game.
#pragma once

#include "game/platform/ISDK.h"

namespace ember {

class TapPlatform final : public ISDK {
 public:
  void InitSDK() override;
  EPlatform GetPlatform() const override { return EPlatform::TapTap; }
  ELanguage GetPlatformLanguage() const override { return ELanguage::schinese; }
  void LoginBtnClick() override;
  void LoginOut() override;
  bool HasComplianceStep() const override { return true; }
  bool ComplianceCleared() const override;
};

}  // namespace ember
