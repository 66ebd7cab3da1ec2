// FeedbackRecorder: the living recorders, each filled by every play.

#include "engine/feedback/FeedbackRecorder.h"

#include "engine/core/Time.h"
#include "engine/feedback/FeedbackPlayer.h"

#include <algorithm>

namespace eng {

namespace {
// The list is a function-local static, built on the first call, so a recorder constructed during
// static initialisation still finds it ready. It holds raw pointers that stay valid because each
// recorder removes itself on destruction.
std::vector<FeedbackRecorder*>& recorders() {
  static std::vector<FeedbackRecorder*> living;
  return living;
}
}  // namespace

FeedbackRecorder::FeedbackRecorder() { recorders().push_back(this); }

FeedbackRecorder::~FeedbackRecorder() { std::erase(recorders(), this); }

std::vector<std::string> FeedbackRecorder::sequences() const {
  std::vector<std::string> out;
  for (const auto& p : m_plays) out.push_back(p.sequence);
  return out;
}

int FeedbackRecorder::count(std::string_view sequence) const {
  return static_cast<int>(
      std::count_if(m_plays.begin(), m_plays.end(), [&](const FeedbackPlay& p) { return p.sequence == sequence; }));
}

void FeedbackRecorder::notify(const FeedbackPlayer& player) {
  // Leaves before the play is built, which would copy two strings for nobody.
  if (recorders().empty()) return;
  const FeedbackPlay play{&player.object(), player.object().name(), player.name, Time::frameCount()};
  // Each recorder gets its own copy, so clearing one leaves the others' plays intact.
  for (FeedbackRecorder* r : recorders()) r->m_plays.push_back(play);
}

}  // namespace eng
