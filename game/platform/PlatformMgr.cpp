// PlatformMgr: choosing and starting the platform adapter.

#include "game/platform/PlatformMgr.h"

#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/ScreenEvents.h"
#include "game/platform/DefaultPlatform.h"
#include "game/platform/TapPlatform.h"
#include "game/run/RuntimeDataMgr.h"

namespace ember {

void PlatformMgr::Init() {
  if (platformType == EPlatform::Steam) {  // no adapter for Steam
    ShowGameWithoutCheck();
    return;
  }
  if (platformType == EPlatform::TapTap) {
    _platform = std::make_unique<TapPlatform>();
  } else {
    _platform = std::make_unique<DefaultPlatform>();
  }
  InitSDK();
  if (!_platform->HasComplianceStep()) ShowGameWithoutCheck();
}

bool PlatformMgr::GameMayShow() const {
  if (platformType != EPlatform::TapTap) return true;
  return _platform && _platform->ComplianceCleared();
}

void PlatformMgr::ShowGameWithoutCheck() {
  // Queued for the bus pump: with the consent stored this runs inside GameMain's start, before
  // GameMain listens for the scene-show.
  EventBus::PostMessage(
      ReferencePool::Spawn<Evt_Flow_GameSceneChange>()->Set(Evt_Flow_GameSceneChange::ESceneState::Show));
}

void PlatformMgr::SetPlatform(std::unique_ptr<ISDK> platform) {
  _platform = std::move(platform);
  InitSDK();
}

void PlatformMgr::InitSDK() {
  _platform->InitSDK();
  if (RuntimeDataMgr* data = RuntimeDataMgr::Instance()) data->Platform = _platform->GetPlatform();
}

void PlatformMgr::LoginTask() {
  if (_platform) _platform->LoginBtnClick();
}

void PlatformMgr::LoginOut() {
  if (_platform) _platform->LoginOut();
}

ELanguage PlatformMgr::GetPlatformLanguage() const {
  return _platform ? _platform->GetPlatformLanguage() : ELanguage::schinese;
}

void PlatformMgr::OpenStorePage() {
  if (_platform) _platform->OpenStorePage();
}

}  // namespace ember
