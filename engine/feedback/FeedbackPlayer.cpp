// FeedbackPlayer: lays the items out on one timeline at play, then walks it frame by frame.

#include "engine/feedback/FeedbackPlayer.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/feedback/FeedbackHold.h"
#include "engine/feedback/FeedbackRecorder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace eng {

namespace {
constexpr double kEpsilon = 1e-9;  // 1/128 s frames must add up to exact item ends

std::string describe(const FeedbackPlayer& p) { return "feedback \"" + p.name + "\" on \"" + p.object().name() + "\""; }

std::string describeItem(const FeedbackPlayer& p, std::size_t index) {
  return describe(p) + ", item " + std::to_string(index) + " (" + std::string(p.items().at(index)->kind()) + ")";
}

void checkSeconds(const FeedbackPlayer& p, std::size_t index, const char* what, double seconds) {
  if (seconds >= 0 && std::isfinite(seconds)) return;
  throw UsageError(describeItem(p, index) + " has " + what + " " + std::to_string(seconds) + "; use 0 or more seconds");
}
}  // namespace

double FeedbackPlayer::layout(std::vector<Slot>* slots) const {
  double cursor = 0;    // where the sequence has got to: the end of the last hold
  double blockEnd = 0;  // the latest end of any item so far
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    const FeedbackItem& item = *m_items[i];
    checkSeconds(*this, i, "a delay of", item.delay);
    checkSeconds(*this, i, "a length of", item.length());
    Slot slot;
    if (dynamic_cast<const FeedbackHold*>(&item)) {
      slot.start = std::max(cursor, blockEnd) + item.delay;
      slot.end = slot.start + item.length();
      cursor = blockEnd = slot.end;
    } else {
      slot.start = cursor + item.delay;
      slot.end = slot.start + item.length();
      blockEnd = std::max(blockEnd, slot.end);
    }
    if (slots) slots->push_back(slot);
  }
  return blockEnd;
}

double FeedbackPlayer::totalDuration() const { return layout(nullptr); }

void FeedbackPlayer::play() {
  if (!isActiveAndEnabled()) {
    Log::warning(describe(*this) + " played while inactive or disabled; nothing plays (activate it first)");
    return;
  }
  std::vector<Slot> slots;
  const double total = layout(&slots);  // may throw: nothing has changed yet
  stop();                               // a playing sequence restarts from its beginning
  FeedbackRecorder::notify(*this);
  m_slots = std::move(slots);
  m_order.resize(m_slots.size());
  std::iota(m_order.begin(), m_order.end(), std::size_t{0});
  std::stable_sort(m_order.begin(), m_order.end(),
                   [this](std::size_t a, std::size_t b) { return m_slots[a].start < m_slots[b].start; });
  m_elapsed = 0;
  m_total = total;
  m_playing = true;
  ++m_playId;
  m_playFrame = Time::frameCount();
  step();  // what is due at 0 happens now; a sequence of length 0 ends here
}

void FeedbackPlayer::stop() {
  if (!m_playing) return;
  m_playing = false;
  ++m_playId;
}

template <class Fn>
void FeedbackPlayer::runItem(std::size_t index, const char* what, Fn&& fn) {
  // One failing item is logged and the sequence goes on, as a failing hook would.
  try {
    fn();
  } catch (const std::exception& e) {
    Log::exception(e, describeItem(*this, index) + " " + what);
  }
}

void FeedbackPlayer::step() {
  const std::uint64_t id = m_playId;
  const auto interrupted = [&] { return m_playId != id; };  // an item played or stopped this player
  for (const std::size_t i : m_order) {
    Slot& slot = m_slots[i];
    if (slot.done) continue;
    if (m_elapsed + kEpsilon < slot.start) break;  // by start time: the rest are later
    FeedbackItem& item = *m_items[i];
    if (!slot.begun) {
      slot.begun = true;
      runItem(i, "begin", [&] { item.begin(*this); });
      if (interrupted()) return;
    }
    const double length = slot.end - slot.start;
    const bool ends = m_elapsed + kEpsilon >= slot.end;
    const float progress = ends ? 1.0f : clamp01(static_cast<float>((m_elapsed - slot.start) / length));
    m_slots[i].done = ends;
    runItem(i, "apply", [&] { item.apply(progress); });
    if (interrupted()) return;
  }
  if (m_elapsed + kEpsilon >= m_total) m_playing = false;
}

void FeedbackPlayer::onLateUpdate() {
  if (!m_playing || m_playFrame == Time::frameCount()) return;  // played this frame: shown at its start
  m_elapsed += time == FeedbackTime::Scaled ? Time::delta() : Time::unscaledDelta();
  step();
}

void FeedbackPlayer::onDisable() { stop(); }

FeedbackPlayer* FeedbackPlayer::find(const Object& object, std::string_view name) {
  for (auto* p : object.getComponents<FeedbackPlayer>())
    if (p->name == name) return p;
  return nullptr;
}

FeedbackPlayer& FeedbackPlayer::at(const Object& object, std::string_view name) {
  if (auto* p = find(object, name)) return *p;
  throw UsageError("no feedback sequence \"" + std::string(name) + "\" on \"" + object.name() +
                   "\"; add a FeedbackPlayer with that name in the object's builder");
}

}  // namespace eng
