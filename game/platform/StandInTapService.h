// StandInTapService: the account and compliance service of desktop and test builds, in place of
// the TapTap SDK, which this build does not bind. Scripted (StandInTapScript): account present or
// not, sign-in ok, cancelled, failing or never finishing, a compliance code per account, answers
// from a worker thread. Every answer reaches the main thread through its post queue in a frame
// later than the call, as the real service's would. Calls come from the main thread. When it was
// initialised with its logging on, it writes one engine log line ("StandInTapService: ...") per
// call and per answer, naming no client setting and no account id.
#pragma once

#include "game/platform/ITapService.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace ember {

struct StandInTapScript {
  enum class Account : std::uint8_t { None, Present, Fails };
  enum class Login : std::uint8_t { Ok, Cancelled, Fails, Never };

  bool initFails = false;
  bool logoutFails = false;
  Account account = Account::None;  // at start
  std::string unionId = "standin-player";
  Login login = Login::Ok;
  int complianceCode = 500;          // for an account without its own code
  std::map<std::string, int> codes;  // by union id
  bool fromWorker = false;           // answers handed over by a worker thread

  // "account=none|error|<id>|empty, login=ok|cancel|fail|never, code=<n>, code.<id>=<n>,
  // init=fail, logout=fail, worker", items split by ',' or ';'. Throws std::invalid_argument
  // naming the item it cannot read.
  static StandInTapScript Parse(std::string_view text);
};

class StandInTapService final : public ITapService {
 public:
  explicit StandInTapService(StandInTapScript script = {});
  ~StandInTapService() override;  // joins the worker threads

  void Init(const TapSdkOptions& options) override;
  void RegisterComplianceCallback(ComplianceCallback callback) override;
  eng::Task<std::optional<TapAccount>> GetCurrentAccount() override;
  eng::Task<TapAccount> LoginWithScopes(std::vector<std::string> scopes) override;
  void Logout() override;
  void StartupCompliance(const std::string& userIdentifier) override;

  // What the game asked, for tests (main thread).
  struct Calls {
    int inits = 0;
    int logins = 0;
    int logouts = 0;
    std::vector<std::string> checks;  // union ids, in order
    std::vector<std::string> scopes;  // of the last sign-in
    bool optionsLogging = false;      // the last init's logging option
    int region = -1;
    int language = -1;
  };
  const Calls& calls() const { return _calls; }
  StandInTapScript& script() { return _script; }  // a test may change the answers between steps

 private:
  // Runs answer on the main thread in a frame after this one, through a worker when scripted.
  void deliver(std::function<void()> answer);
  void log(std::string_view line) const;  // only with logging on

  StandInTapScript _script;
  bool _logging = false;  // the last init's logging option
  Calls _calls;
  bool _signedIn = false;
  ComplianceCallback _callback;
  std::shared_ptr<int> _alive = std::make_shared<int>(0);  // posts check it: the service may be gone
  std::mutex _workersMutex;
  std::vector<std::thread> _workers;
};

}  // namespace ember
