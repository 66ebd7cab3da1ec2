// StandInTapService: scripted answers, each posted to the main thread for a later frame.

#include "game/platform/StandInTapService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include "game/config/ShownText.h"

#include <charconv>
#include <stdexcept>

namespace ember {
namespace {

// Plays an account service from a script. Parse cuts the script text into items and readItem turns
// each into a field of StandInTapScript. The service then picks an answer from those fields at the
// time of a call and hands it to deliver, which runs it on the main thread in a later frame,
// directly or through a worker. _signedIn is the state shared between calls: Init, sign-in and
// sign-out change it, and the account query reads it.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The whole value must be one integer: "50x" stops before the end, an empty value yields no number
// and an overflowing one sets ec, so all three throw. A minus sign is accepted, a leading plus is
// not.
int readCode(std::string_view item, std::string_view value) {
  int code = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), code);
  if (ec != std::errc() || end != value.data() + value.size())
    throw std::invalid_argument("stand-in script: " + cfg::shownText(item) + " needs a whole number");
  return code;
}

void readItem(std::string_view item, StandInTapScript& s) {
  using S = StandInTapScript;
  const auto eq = item.find('=');
  const std::string_view key = trim(item.substr(0, eq));
  // With no '=' the value is empty, so a bare "login" or "account" ends in the error, while
  // "worker" is accepted only in that bare form.
  const std::string_view value = eq == std::string_view::npos ? std::string_view{} : trim(item.substr(eq + 1));
  const auto bad = [&] { return std::invalid_argument("stand-in script: cannot read " + cfg::shownText(item)); };
  if (key == "worker" && eq == std::string_view::npos) {
    s.fromWorker = true;
  } else if (key == "init" && value == "fail") {
    s.initFails = true;
  } else if (key == "logout" && value == "fail") {
    s.logoutFails = true;
  } else if (key == "account" && !value.empty()) {
    if (value == "none") {
      s.account = S::Account::None;
    } else if (value == "error") {
      s.account = S::Account::Fails;
    } else {
      s.account = S::Account::Present;
      // "empty" means an account that is present but has an empty id, which differs from "none";
      // TapManager treats both as no account.
      s.unionId = value == "empty" ? "" : std::string(value);
    }
  } else if (key == "login") {
    if (value == "ok") {
      s.login = S::Login::Ok;
    } else if (value == "cancel") {
      s.login = S::Login::Cancelled;
    } else if (value == "fail") {
      s.login = S::Login::Fails;
    } else if (value == "never") {
      s.login = S::Login::Never;
    } else {
      throw bad();
    }
  } else if (key == "code") {
    s.complianceCode = readCode(item, value);
  } else if (key.starts_with("code.") && key.size() > 5) {
    s.codes[std::string(key.substr(5))] = readCode(item, value);
  } else {
    throw bad();
  }
}

}  // namespace

// "code=1100, worker" is cut at the comma into "code=1100" and " worker", and trimming removes the
// blank. Empty items are skipped, so doubled or trailing separators do no harm. When a setting
// repeats, the later item wins.
StandInTapScript StandInTapScript::Parse(std::string_view text) {
  StandInTapScript s;
  while (!text.empty()) {
    const auto cut = text.find_first_of(",;");
    const std::string_view item = trim(text.substr(0, cut));
    if (!item.empty()) readItem(item, s);
    if (cut == std::string_view::npos) break;
    text.remove_prefix(cut + 1);
  }
  return s;
}

StandInTapService::StandInTapService(StandInTapScript script) : _script(std::move(script)) {}

StandInTapService::~StandInTapService() {
  std::vector<std::thread> workers;
  {
    // The list is taken out under the lock and joined outside it, so the mutex is not held while
    // waiting. A std::thread destroyed while still joinable would terminate the program.
    std::lock_guard lock(_workersMutex);
    workers.swap(_workers);
  }
  for (auto& w : workers) w.join();
}

// For a call in frame 10, a post that still runs in frame 10 posts itself again, and the answer
// runs once the frame count has moved on. Each answer runs at most once.
void StandInTapService::deliver(std::function<void()> answer) {
  const std::uint64_t frame = eng::Time::frameCount();
  std::weak_ptr<int> alive = _alive;
  // Re-posts itself while still in the calling frame: posts made during a frame's posts run in the
  // next one, those made earlier in the frame would run in this one.
  auto hop = std::make_shared<std::function<void()>>();
  *hop = [frame, alive, answer = std::move(answer), weakHop = std::weak_ptr(hop)] {
    // Checked before anything else, because the answers capture the service's raw this pointer.
    if (alive.expired()) return;
    if (eng::Time::frameCount() == frame) {
      if (auto again = weakHop.lock()) eng::postToMainThread([again] { (*again)(); });
      return;
    }
    answer();
  };
  std::function<void()> first = [hop] { (*hop)(); };
  if (!_script.fromWorker) {
    eng::postToMainThread(std::move(first));
    return;
  }
  // The worker only moves the answer into the queue: nothing it holds is shared with this thread.
  std::lock_guard lock(_workersMutex);
  // Finished threads stay in the list until the destructor joins them.
  _workers.emplace_back([first = std::move(first)]() mutable { eng::postToMainThread(std::move(first)); });
}

void StandInTapService::log(std::string_view line) const {
  if (_logging) eng::Log::log("StandInTapService: " + std::string(line));
}

void StandInTapService::Init(const TapSdkOptions& options) {
  // Counted and recorded before a scripted failure throws, so tests see failed attempts too.
  ++_calls.inits;
  _calls.optionsLogging = options.enableLog;
  _calls.region = options.region;
  _calls.language = options.preferredLanguage;
  _logging = options.enableLog;
  // The options' client id and token are never written.
  log("init, region " + (options.region == 0 ? std::string("CN") : std::to_string(options.region)) + ", language " +
      (options.preferredLanguage == 1 ? std::string("zh_Hans") : std::to_string(options.preferredLanguage)) +
      (options.showSwitchAccount ? ", switch account shown" : ", switch account hidden") +
      (options.useAgeRange ? ", age ranges" : ", no age ranges"));
  if (_script.initFails) {
    log("init failed");
    throw std::runtime_error("stand-in: the service could not start");
  }
  // Reached only when the start succeeds; a failed Init leaves the sign-in state as it was.
  _signedIn = _script.account == StandInTapScript::Account::Present;
}

void StandInTapService::RegisterComplianceCallback(ComplianceCallback callback) {
  log("compliance callback registered");
  _callback = std::move(callback);
}

eng::Task<std::optional<TapAccount>> StandInTapService::GetCurrentAccount() {
  log("current account asked");
  eng::TaskSource<std::optional<TapAccount>> source;
  // The outcome is fixed here, at the call. Changing the script or signing out before the answer
  // arrives does not alter it.
  const bool fails = _script.account == StandInTapScript::Account::Fails;
  std::optional<TapAccount> account;
  if (_signedIn) account = TapAccount{_script.unionId};
  deliver([this, source, fails, account]() mutable {  // runs only while the service lives
    if (fails) {
      log("current account: cannot be read");
      source.setError(std::make_exception_ptr(std::runtime_error("stand-in: the account could not be read")));
    } else {
      log(account ? "current account: signed in" : "current account: none");
      source.setResult(account);
    }
  });
  return source.task();
}

eng::Task<TapAccount> StandInTapService::LoginWithScopes(std::vector<std::string> scopes) {
  ++_calls.logins;
  std::string asked;
  for (const std::string& scope : scopes) asked += (asked.empty() ? "" : " ") + scope;
  log("sign-in asked, scopes " + asked);
  _calls.scopes = std::move(scopes);
  eng::TaskSource<TapAccount> source;
  const StandInTapScript::Login answer = _script.login;
  if (answer == StandInTapScript::Login::Never) return source.task();  // the caller's timeout frees it
  if (answer == StandInTapScript::Login::Ok) {
    // The state changes at the call, not when the answer is delivered. The script's account
    // becomes Present as well, so a later Init still finds the player signed in.
    _signedIn = true;
    if (_script.account == StandInTapScript::Account::None) _script.account = StandInTapScript::Account::Present;
  }
  const TapAccount account{_script.unionId};
  deliver([this, source, answer, account]() mutable {
    switch (answer) {
      case StandInTapScript::Login::Ok:
        log("sign-in: signed in");
        source.setResult(account);
        break;
      case StandInTapScript::Login::Cancelled:
        log("sign-in: cancelled");
        source.setError(std::make_exception_ptr(TapLoginCancelled()));
        break;
      default:
        log("sign-in: failed");
        source.setError(std::make_exception_ptr(std::runtime_error("stand-in: the sign-in failed")));
        break;
    }
  });
  return source.task();
}

void StandInTapService::Logout() {
  ++_calls.logouts;
  // Cleared before the scripted failure, so even a sign-out that throws leaves no current account.
  _signedIn = false;
  if (_script.logoutFails) {
    log("sign-out failed");
    throw std::runtime_error("stand-in: the sign-out failed");
  }
  log("signed out");
}

void StandInTapService::StartupCompliance(const std::string& userIdentifier) {
  _calls.checks.push_back(userIdentifier);
  log("compliance check started");
  // With codes holding only "a" as 1100 and a complianceCode of 500, "a" gets 1100 and "b" gets
  // 500.
  const auto it = _script.codes.find(userIdentifier);
  const int code = it != _script.codes.end() ? it->second : _script.complianceCode;
  deliver([this, code] {
    log("compliance result " + std::to_string(code));
    // The callback is read when the answer runs, so one registered after the call still receives
    // it; with none set, the result is only logged.
    if (_callback) _callback(code, "");
  });
}

}  // namespace ember
