// EffectBase: a reversible change of one number of the player's side (energy, capacity, energy
// per split, charge limit, scan count). Apply and undo go through the clamped operations of
// Energy and Spaceship, so an undo restores the number only where no clamp cut the change.
// Plain objects owned by the skill or plugin that made them; main thread.
#pragma once

#include <string>

namespace ember {

class EffectBase {
 public:
  virtual ~EffectBase() = default;

  bool IsActive = false;  // true between Active and DeActive

  // IsActive := true, then OnActive. Not guarded: a second call applies the amount again.
  void Active();
  // OnDeActive, then IsActive := false. Not guarded either.
  void DeActive();

  virtual void OnActive() {}
  virtual void OnDeActive() {}
  // The effect's description: "没有实现描述" for every effect; nothing calls it.
  virtual std::string GetDesc() const;
};

}  // namespace ember
