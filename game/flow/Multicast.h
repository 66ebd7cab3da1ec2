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
    const Token token = ++m_lastToken;
    m_entries.push_back({token, std::move(handler)});
    return token;
  }
  void remove(Token token) {  // an unknown token does nothing
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
      if (m_entries[i].token != token) continue;
      m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
  std::size_t size() const { return m_entries.size(); }

  void raise(Args... args) {
    const Token last = m_lastToken;  // later additions wait for the next raise
    Token cursor = 0;
    for (;;) {
      // Entries stay sorted by token (always appended), so the next one to call is the first
      // past the cursor, whatever the handlers added or removed meanwhile.
      auto it = std::upper_bound(m_entries.begin(), m_entries.end(), cursor,
                                 [](Token t, const Entry& e) { return t < e.token; });
      if (it == m_entries.end() || it->token > last) return;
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
  std::vector<Entry> m_entries;
  Token m_lastToken = 0;
};

}  // namespace ember
