// CallbackList: a multicast list of callbacks without arguments (the split hooks of a pile, the
// placing and layer hooks of a plugin). Handlers run in the order they were added; add returns a
// token for remove. A handler added while the list runs waits for the next raise. Main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace ember {

class CallbackList {
 public:
  using Token = std::uint64_t;

  Token add(std::function<void()> handler) {
    const Token token = ++_lastToken;
    _entries.push_back({token, std::move(handler)});
    return token;
  }
  // Removing a token that is not there (or twice) does nothing.
  void remove(Token token) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
      if (_entries[i].token != token) continue;
      _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  void clear() { _entries.clear(); }

  // Calls each handler present when the raise began; a handler may add or remove handlers.
  void invoke() {
    const std::size_t n = _entries.size();
    for (std::size_t i = 0; i < n && i < _entries.size(); ++i) {
      auto handler = _entries[i].handler;  // a copy: the handler may remove itself
      if (handler) handler();
    }
  }

 private:
  struct Entry {
    Token token;
    std::function<void()> handler;
  };
  std::vector<Entry> _entries;
  Token _lastToken = 0;
};

}  // namespace ember
