// TapPlatform: hands over to the TapTap flow.

#include "game/platform/TapPlatform.h"

#include "game/platform/TapManager.h"

namespace ember {

// Forwards each platform call to TapManager, which keeps the state.
void TapPlatform::InitSDK() { TapManager::Instance()->Init(); }

void TapPlatform::LoginBtnClick() { TapManager::Instance()->OnLoginBtnClickTask(); }

void TapPlatform::LoginOut() { TapManager::OnLogout(); }

// Uses Live rather than Instance, so asking never creates a manager; none means not cleared.
bool TapPlatform::ComplianceCleared() const {
  const TapManager* tap = TapManager::Live();
  return tap && tap->HasCheckedCompliance();
}

}  // namespace ember
