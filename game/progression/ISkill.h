// ISkill: a skill of the player (every boost is a passive one). ISkillCopy: makes a configured
// copy from a prototype. Skills are shared: the SkillManager keeps them, Evt_SkillChange shows them.
// A skill is bound to its boost record.
#pragma once

#include "game/config/tech/BoostRecord.h"
#include "game/framework/ModelBinding.h"
#include "game/progression/ESkillType.h"

#include <memory>
#include <string>

namespace ember {

class ISkill : public ISetConfig<std::shared_ptr<const cfg::tech::Boost>> {
 public:
  virtual ~ISkill() = default;
  virtual bool IsValid() const = 0;
  virtual void SetIsValid(bool valid) = 0;
  virtual const std::string& Id() const = 0;
  virtual ESkillType SkillType() const = 0;
  virtual void Awake() = 0;
  virtual void Register() = 0;
  virtual void DeRegister() = 0;
  // The per-pass hooks of active skills; every boost is passive, so the game never calls them.
  virtual void Active() = 0;
  virtual void Update() = 0;
  virtual void Destroy() = 0;
};

class ISkillCopy {
 public:
  virtual ~ISkillCopy() = default;
  virtual std::shared_ptr<ISkill> MakeCopy() const = 0;
};

}  // namespace ember
