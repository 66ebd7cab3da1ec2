// Multicast<Args...>: a list of callbacks raised in subscription order (a pile's split hook, the
// level manager's entry callbacks). add returns a token for remove. During a raise a callback
// added waits for the next raise and one removed before its turn is skipped. Main thread.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace ember {

template <class... Args>
class Multicast {
 public:
  using Token = std::uint64_t;
  using Handler = std::function<void(Args...)>;

  Token add(Handler handler) {
    const Token token = ++_lastToken;
    // While a raise walks the list it must not move: a new entry waits beside it.
    (_raising > 0 ? _pending : _entries).push_back({token, std::move(handler)});
    return token;
  }

  // An unknown token, or one removed already, does nothing.
  void remove(Token token) {
    if (eraseToken(_pending, token)) return;
    if (_raising == 0) {
      eraseToken(_entries, token);
      return;
    }
    // During a raise the entry is only marked: its handler may be the one running.
    for (Entry& e : _entries) {
      if (e.token != token || e.removed) continue;
      e.removed = true;
      ++_removedCount;
      return;
    }
  }

  std::size_t size() const { return _entries.size() - _removedCount + _pending.size(); }

  // Calls the handlers in place (no copy, so a raise allocates nothing).
  void raise(Args... args) {
    // An empty list is the common case (a pile's unused split hooks): nothing to call and, as an
    // outer raise has nothing waiting, nothing to take in afterwards.
    if (_entries.empty()) return;
    const std::size_t n = _entries.size();  // nothing is appended to _entries during the walk
    ++_raising;
    try {
      for (std::size_t i = 0; i < n; ++i) {
        Entry& e = _entries[i];
        if (!e.removed && e.handler) e.handler(args...);
      }
    } catch (...) {
      endRaise();  // the list stays usable; the error is the caller's to report
      throw;
    }
    endRaise();
  }

 private:
  struct Entry {
    Token token = 0;
    Handler handler;
    bool removed = false;
  };

  static bool eraseToken(std::vector<Entry>& list, Token token) {
    const auto it = std::find_if(list.begin(), list.end(), [token](const Entry& e) { return e.token == token; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
  }

  // After the outermost raise: drop the marked entries, then take in the waiting ones (their
  // tokens are newer, so the list stays in subscription order).
  void endRaise() {
    if (--_raising > 0) return;
    if (_removedCount > 0) {
      std::erase_if(_entries, [](const Entry& e) { return e.removed; });
      _removedCount = 0;
    }
    for (Entry& e : _pending) _entries.push_back(std::move(e));
    _pending.clear();
  }

  std::vector<Entry> _entries;  // in token order
  std::vector<Entry> _pending;  // added during a raise
  std::size_t _removedCount = 0;
  int _raising = 0;  // nesting depth of raise
  Token _lastToken = 0;
};

}  // namespace ember
