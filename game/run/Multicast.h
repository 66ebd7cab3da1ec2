// Multicast<Args...>: a list of callbacks raised in subscription order (the level manager's entry
// and exit callbacks). add returns a token for remove; a callback added during a raise waits for
// the next one, one removed during a raise before its turn is skipped. Main thread.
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

  Token add(std::function<void(Args...)> handler) {
    const Token token = ++_lastToken;
    _entries.push_back({token, std::move(handler)});
    return token;
  }
  void remove(Token token) {  // an unknown token does nothing
    for (std::size_t i = 0; i < _entries.size(); ++i) {
      if (_entries[i].token != token) continue;
      _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
  std::size_t size() const { return _entries.size(); }

  void raise(Args... args) {
    const Token last = _lastToken;  // later additions wait for the next raise
    Token cursor = 0;
    for (;;) {
      // Entries stay sorted by token (always appended), so the next one to call is the first
      // past the cursor, whatever the handlers added or removed meanwhile.
      auto it = std::upper_bound(_entries.begin(), _entries.end(), cursor,
                                 [](Token t, const Entry& e) { return t < e.token; });
      if (it == _entries.end() || it->token > last) return;
      cursor = it->token;
      auto handler = it->handler;  // a copy: the handler may remove itself
      handler(args...);
    }
  }

 private:
  struct Entry {
    Token token;
    std::function<void(Args...)> handler;
  };
  std::vector<Entry> _entries;
  Token _lastToken = 0;
};

}  // namespace ember
