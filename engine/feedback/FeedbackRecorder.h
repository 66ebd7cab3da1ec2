// FeedbackRecorder: lets tests observe sequence plays. While a recorder lives, every play that
// starts a sequence (FeedbackPlayer::play on an active player) is appended to it, in order.
// Several may live at once; each sees the plays made during its own life. Main thread only.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class FeedbackPlayer;

struct FeedbackPlay {
  Ref<Object> object;       // the player's object (null once it is gone)
  std::string objectName;   // its name at the play
  std::string sequence;     // the player's name
  std::uint64_t frame = 0;  // Time::frameCount() at the play
};

class FeedbackRecorder {
 public:
  FeedbackRecorder();
  ~FeedbackRecorder();
  FeedbackRecorder(const FeedbackRecorder&) = delete;
  FeedbackRecorder& operator=(const FeedbackRecorder&) = delete;

  const std::vector<FeedbackPlay>& plays() const { return m_plays; }  // valid until the next play or clear
  std::vector<std::string> sequences() const;                         // the sequence names, in play order
  int count(std::string_view sequence) const;                         // plays of sequences with that name
  void clear() { m_plays.clear(); }

 private:
  friend class FeedbackPlayer;
  static void notify(const FeedbackPlayer& player);  // called by every play; cheap with no recorder
  std::vector<FeedbackPlay> m_plays;
};

}  // namespace eng
