// TapManager: the TapTap sign-in and compliance flow.

#include "game/platform/TapManager.h"

#include "engine/core/Time.h"

#include "game/framework/EventBus.h"
#include "game/framework/MyLog.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/ScreenEvents.h"
#include "game/platform/ExitPanel.h"
#include "game/platform/LoginPanel.h"
#include "game/platform/StandInTapService.h"
#include "game/platform/TestUIHelper.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <stdexcept>

namespace ember {
namespace {

// Drives a player from service start to a visible game. Init starts the service and a routine that
// looks up the current account; that leads either to the login panel or to the compliance check. A
// finished sign-in joins the same check, whose code comes back through ComplianceCallback and
// shows the game, signs the player out or opens the exit panel. Settings and service sit in one
// process-wide holder outside the manager, so they can be set before a manager exists.
struct Configured {
  TapSettings settings;
  std::shared_ptr<ITapService> service;
};
Configured& configured() {
  static Configured c;
  return c;
}

void sendScene(Evt_Flow_GameSceneChange::ESceneState state) {
  EventBus::SendMessage(ReferencePool::Spawn<Evt_Flow_GameSceneChange>()->Set(state));
}

}  // namespace

void TapManager::Configure(TapSettings settings, std::shared_ptr<ITapService> service) {
  configured() = Configured{std::move(settings), std::move(service)};
}

ITapService& TapManager::Service() {
  if (!configured().service) configured().service = std::make_shared<StandInTapService>();
  return *configured().service;
}

bool TapManager::IsClientIdForm(std::string_view id) {
  return id.size() == 18 &&
         std::all_of(id.begin(), id.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

bool TapManager::IsClientTokenForm(std::string_view token) {
  return token.size() == 40 && std::all_of(token.begin(), token.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
         });
}

void TapManager::Init() {
  MyLog::Warning("开始初始化");
  // Read before InitService changes the flag, so the start routine also runs after a failed start
  // and can bring up the login panel, whose button retries.
  const bool already = _isInitialized;
  if (!already) InitService();
  MyLog::Warning("Tap初始化结束");
  if (!already) GameStartTask();
}

bool TapManager::InitService() {
  try {
    const TapSettings& s = configured().settings;
    // The messages name the setting, never its value.
    if (!IsClientIdForm(s.clientId)) throw std::invalid_argument("TapTap客户端ID应为18位小写字母或数字");
    if (!IsClientTokenForm(s.clientToken)) throw std::invalid_argument("TapTap客户端令牌应为40位字母或数字");
    ITapService& service = Service();
    service.Init(TapSdkOptions{.clientId = s.clientId, .clientToken = s.clientToken, .enableLog = s.sdkLogging});
    // Captures nothing and looks the manager up on each call, so a result that arrives when no
    // manager lives is dropped.
    service.RegisterComplianceCallback([](int code, const std::string& errorMsg) {
      if (TapManager* live = Live()) live->ComplianceCallback(code, errorMsg);
    });
    // Set last: a throw from the checks, Init or the registration leaves it false.
    _isInitialized = true;
  } catch (const std::exception& e) {
    MyLog::LogException(e);  // the next Init, or the login button, tries again
  }
  return _isInitialized;
}

void TapManager::GameStartTask() { startRoutine(GameStartRoutine()); }

eng::Routine TapManager::GameStartRoutine() {
  MyLog::Warning("Tap开始获取账号信息");
  std::optional<TapAccount> account;
  try {
    account = co_await Service().GetCurrentAccount();
  } catch (const std::exception& e) {
    MyLog::Warning("获取用户信息失败 ", e.what());
  }
  // From here an empty id, no account and a failed query all take the same path to the login
  // panel.
  if (account && account->unionId.empty()) account.reset();  // an empty id names no account
  if (!account) {
    TestUIHelper::Show<LoginPanel>();
  } else if (!_hasCheckedCompliance) {
    StartCheckCompliance();
  }
}

void TapManager::StartCheckCompliance() { startRoutine(CheckComplianceRoutine()); }

eng::Routine TapManager::CheckComplianceRoutine() {
  std::optional<TapAccount> account;
  try {
    account = co_await Service().GetCurrentAccount();
  } catch (const std::exception& e) {
    MyLog::Warning("获取用户信息出现异常：", e.what());
  }
  if (account && !account->unionId.empty()) {
    StartCheckCompliance(account->unionId);
  } else {
    OnLogout();
  }
}

void TapManager::StartCheckCompliance(const std::string& userIdentifier) {
  // Cleared before the request, so a result from an earlier check does not count while the new one
  // is pending.
  _hasCheckedCompliance = false;
  Service().StartupCompliance(userIdentifier);
}

void TapManager::OnLoginBtnClickTask() {
  if (_isLogining) return;  // a second tap while a sign-in runs
  // A service that failed to start is tried again here; if it fails once more, the button stays
  // usable because _isLogining is not yet set.
  if (!_isInitialized && !InitService()) return;
  _isLogining = true;
  startRoutine(LoginRoutine(++_loginAttempt));
}

eng::Routine TapManager::LoginRoutine(std::uint64_t attempt) {
  eng::Task<TapAccount> login = Service().LoginWithScopes({std::string(kScope)});
  login.state()->markObserved();  // polled below, then taken: its error is this routine's
  const double started = eng::Time::unscaledTime();
  // Unscaled time keeps the limit independent of the game's time scale. With 60 seconds and a
  // start at 100, waiting stops on the first frame at 160 or later.
  const double timeout = configured().settings.loginTimeoutSeconds;
  // A frame loop, not waitUntil: no predicate holding the task lives in the awaited temporary.
  while (!login.isDone() && eng::Time::unscaledTime() - started < timeout) co_await eng::nextFrame();
  if (attempt != _loginAttempt) co_return;
  if (!login.isDone()) {
    MyLog::Warning("登录超时，请重试");
    _isLogining = false;
    co_return;
  }
  try {
    // The task is already done here, so this only takes the result or rethrows its error. Each way
    // out below clears _isLogining, or the button would stay blocked.
    co_await login;
  } catch (const TapLoginCancelled&) {
    _isLogining = false;  // the login panel stays; the player may tap again
    co_return;
  } catch (const std::exception& e) {
    std::cout << e.what() << std::endl;
    _isLogining = false;
    throw;  // reported by the engine as the routine's unhandled error
  }
  _isLogining = false;
  // The account returned by the sign-in is not used; the check asks the service for the current
  // one again.
  StartCheckCompliance();
}

// Codes outside the cases change nothing: neither the flag nor the panels move.
void TapManager::ComplianceCallback(int code, const std::string& /*errorMsg*/) {
  switch (code) {
    case 500:
      // Set before the Show message goes out, so code reacting to it already sees the check as
      // passed.
      _hasCheckedCompliance = true;
      OnTapLoginSuccess();
      break;
    case 1000:
    case 1001:
    case 1200:
    case 9002:
      OnLogout();
      break;
    case 1100:
      ShowExitPanelForAge();
      break;
    default:
      break;
  }
}

void TapManager::OnTapLoginSuccess() {
  sendScene(Evt_Flow_GameSceneChange::ESceneState::Show);
  TestUIHelper::Hide<LoginPanel>();
}

void TapManager::OnLogout() {
  // The game is hidden before the sign-out, so a service that throws cannot leave it in view.
  HideGame();
  try {
    Service().Logout();
  } catch (const std::exception& e) {
    MyLog::LogException(e);  // the login panel still comes
  }
  TestUIHelper::Show<LoginPanel>();
}

// Unlike OnLogout, this leaves the account signed in.
void TapManager::ShowExitPanelForAge() {
  HideGame();
  TestUIHelper::Show<ExitPanel>();
}

void TapManager::HideGame() { sendScene(Evt_Flow_GameSceneChange::ESceneState::Hide); }

}  // namespace ember
