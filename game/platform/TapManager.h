// TapManager: the start of a TapTap build: initialises the account service once per process, finds
// the signed-in account, signs the player in with "public_profile" on the login button and runs
// the minors' compliance check; only code 500 shows the game (Evt_Flow_GameSceneChange Show).
// Lasts for the process (made on first use, kept across scenes). Main thread: the service's
// answers arrive through the post queue. The service and the client settings are configured
// before the first Init (the app, or a test); without it a stand-in with no account is used.
#pragma once

#include "engine/core/Routine.h"

#include "game/framework/SceneSingleton.h"
#include "game/platform/ITapService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ember {

// Settings of the build. The client id and token never reach a log line, a file or a preference.
struct TapSettings {
  std::string clientId;             // 18 lower-case letters and digits
  std::string clientToken;          // 40 letters and digits
  bool sdkLogging = true;           // the service's own logging; on unless a build turns it off
  double loginTimeoutSeconds = 60;  // real seconds after which a sign-in that never ends frees the button
};

class TapManager final : public AutoSceneSingleton<TapManager> {
 public:
  static constexpr std::string_view kTypeName = "TapManager";
  static constexpr std::string_view kScope = "public_profile";

  // Replaces the service and settings used from the next Init on (the flags of a live manager stay).
  static void Configure(TapSettings settings, std::shared_ptr<ITapService> service);
  static ITapService& Service();
  static TapManager* Live() { return m_Instance.get(); }  // null when none was made; never makes one
  // Whether the text fits the client id's or the token's form; the value itself is never logged.
  static bool IsClientIdForm(std::string_view id);
  static bool IsClientTokenForm(std::string_view token);

  void Init();
  void GameStartTask();
  void StartCheckCompliance();
  void StartCheckCompliance(const std::string& userIdentifier);
  void OnLoginBtnClickTask();
  static void OnLogout();

  bool HasCheckedCompliance() const { return _hasCheckedCompliance; }
  bool IsLogining() const { return _isLogining; }
  bool IsInitialized() const { return _isInitialized; }
  void ComplianceCallback(int code, const std::string& errorMsg);

 private:
  bool InitService();  // steps that may fail; true when the service is up
  eng::Routine GameStartRoutine();
  eng::Routine CheckComplianceRoutine();
  eng::Routine LoginRoutine(std::uint64_t attempt);
  static void OnTapLoginSuccess();
  static void ShowExitPanelForAge();
  static void HideGame();  // a sign-out or an age exit: the game goes out of view while the panel shows

  bool _isLogining = false;
  std::uint64_t _loginAttempt = 0;  // a timed-out sign-in's late answer is ignored
  bool _isInitialized = false;
  bool _hasCheckedCompliance = false;
};

}  // namespace ember
