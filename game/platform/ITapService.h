// ITapService: what the game asks of the TapTap account and compliance service, our own interface
// in front of it. The TapTap flow (TapManager) is its only caller, on the main thread. Awaitable
// answers and compliance results must reach the main thread through its post queue, in a frame
// later than the call. The real SDK binding is not part of this build; StandInTapService is.
#pragma once

#include "engine/core/Task.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ember {

// The options the game initialises the service with. Never logged: they hold the client token.
struct TapSdkOptions {
  std::string clientId;
  std::string clientToken;
  int region = 0;             // the service's region CN
  int preferredLanguage = 1;  // the service's zh_Hans, Simplified Chinese
  bool enableLog = true;      // the service's own logging; the game starts it on
  bool showSwitchAccount = true;
  bool useAgeRange = false;
};

struct TapAccount {
  std::string unionId;
};

// A sign-in that the player cancelled.
class TapLoginCancelled : public std::runtime_error {
 public:
  TapLoginCancelled() : std::runtime_error("login cancelled") {}
};

class ITapService {
 public:
  using ComplianceCallback = std::function<void(int code, const std::string& errorMsg)>;

  virtual ~ITapService() = default;
  virtual void Init(const TapSdkOptions& options) = 0;  // may throw
  virtual void RegisterComplianceCallback(ComplianceCallback callback) = 0;
  // The signed-in account, or none; the task may fail.
  virtual eng::Task<std::optional<TapAccount>> GetCurrentAccount() = 0;
  // Finishes when signed in; fails with TapLoginCancelled on a cancel, with another error otherwise.
  virtual eng::Task<TapAccount> LoginWithScopes(std::vector<std::string> scopes) = 0;
  virtual void Logout() = 0;  // may throw
  // The result comes later through the compliance callback.
  virtual void StartupCompliance(const std::string& userIdentifier) = 0;
};

}  // namespace ember
