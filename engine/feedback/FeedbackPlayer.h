// FeedbackPlayer: a named feedback sequence set up by a builder ("FBs_Show", ...): an ordered list
// of items (FeedbackPosition, FeedbackEvent, FeedbackHold, ...) played on one clock, scaled time by
// default. Items run side by side, each after its own delay; a FeedbackHold makes the items after
// it wait for every item before it. Playback advances in the Late phase, after every per-frame
// hook and display step, so whatever played a sequence this frame sees it at its start when the
// frame draws; items that are due at once (length and delay 0) run inside play().
#pragma once

#include "engine/core/Component.h"
#include "engine/feedback/FeedbackItem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

enum class FeedbackTime : std::uint8_t {
  Scaled,    // follows the time scale: stands still at time scale 0
  Unscaled,  // real time
};

class FeedbackPlayer final : public Component {
 public:
  static constexpr std::string_view kTypeName = "FeedbackPlayer";

  FeedbackPlayer() = default;
  explicit FeedbackPlayer(std::string name_) : name(std::move(name_)) {}

  std::string name;                          // the sequence's name; FeedbackPlayer::find looks it up
  FeedbackTime time = FeedbackTime::Scaled;  // the clock of every item; default scaled

  // Appends an item; it is part of the next play. The reference lives as long as the player.
  template <class T, class... Args>
  T& add(Args&&... args);
  // Items in sequence order; valid until the next add.
  const std::vector<std::unique_ptr<FeedbackItem>>& items() const { return m_items; }
  template <class T>
  T* item(std::size_t nth = 0) const;  // the nth item of type T, or nullptr
  template <class T>
  std::vector<T*> itemsOfType() const;

  // Starts the sequence from its beginning; a sequence that is playing restarts from its start
  // (its items begin again from where their targets are now). On a player that is not active and
  // enabled it logs a warning and does nothing. Throws UsageError for a negative or NaN delay or
  // length, before anything changes.
  void play();
  // Ends the sequence where it is: nothing jumps to its end, items not yet begun never run.
  void stop();
  bool isPlaying() const { return m_playing; }
  // Seconds of the player's clock from play to the end of the last item. Throws as play does.
  double totalDuration() const;

  // The player on `object` itself with that name, or nullptr.
  static FeedbackPlayer* find(const Object& object, std::string_view name);
  // As find, but throws UsageError naming the object and the sequence when there is none.
  static FeedbackPlayer& at(const Object& object, std::string_view name);

 protected:
  void onLateUpdate() override;  // advances the clock by this frame's delta
  void onDisable() override;     // a deactivated or destroyed player stops where it is

 private:
  struct Slot {
    double start = 0, end = 0;
    bool begun = false, done = false;
  };
  double layout(std::vector<Slot>* slots) const;
  void step();
  template <class Fn>
  void runItem(std::size_t index, const char* what, Fn&& fn);

  std::vector<std::unique_ptr<FeedbackItem>> m_items;
  std::vector<Slot> m_slots;         // per item, for the current play
  std::vector<std::size_t> m_order;  // item indices by start time, then sequence order
  double m_elapsed = 0;              // seconds of the player's clock since play
  double m_total = 0;
  bool m_playing = false;
  std::uint64_t m_playId = 0;     // changes on every play and stop: a step notices re-entry
  std::uint64_t m_playFrame = 0;  // the frame of the last play: it does not advance in that frame
};

template <class T, class... Args>
T& FeedbackPlayer::add(Args&&... args) {
  static_assert(std::is_base_of_v<FeedbackItem, T>, "FeedbackPlayer::add<T>: T must derive from eng::FeedbackItem");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *owned;
  m_items.push_back(std::move(owned));
  return ref;
}

template <class T>
T* FeedbackPlayer::item(std::size_t nth) const {
  for (const auto& i : m_items)
    if (auto* t = dynamic_cast<T*>(i.get()))
      if (nth-- == 0) return t;
  return nullptr;
}

template <class T>
std::vector<T*> FeedbackPlayer::itemsOfType() const {
  std::vector<T*> out;
  for (const auto& i : m_items)
    if (auto* t = dynamic_cast<T*>(i.get())) out.push_back(t);
  return out;
}

}  // namespace eng
