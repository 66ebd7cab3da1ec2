// SkillBase: the base of the boosts: id (its class name), its boost record, the list of effects
// it applies, and empty hooks. A skill owns its effects; they stay in the list after an undo.
#pragma once

#include "game/config/tech/BoostRecord.h"
#include "game/progression/EffectBase.h"
#include "game/progression/ISkill.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class SkillBase : public ISkill, public ISkillCopy {
 public:
  using Record = cfg::tech::Boost;

  bool IsValid() const override { return _isValid; }
  void SetIsValid(bool valid) override { _isValid = valid; }
  // The class name, stored on first read.
  const std::string& Id() const override;
  ESkillType SkillType() const override { return ESkillType::Passive; }
  void Awake() override;       // valid, then OnAwake
  void Register() override;    // OnRegister
  void DeRegister() override;  // not valid, then OnDeRegister
  void Active() override { OnActive(); }
  void Update() override { OnUpdate(); }
  void Destroy() override { OnDestroy(); }

  void SetConfig(std::shared_ptr<const Record> record) override { _cfgData = std::move(record); }
  const std::shared_ptr<const Record>& Config() const { return _cfgData; }

  // The boost's class name, e.g. "Boost_ChargeLimit_1" (no reflection in C++).
  virtual std::string_view ClassName() const = 0;

  std::vector<std::unique_ptr<EffectBase>> effectList;

  // Applies every effect first to last; undoes them last to first.
  void ActiveEffectList();
  void DeActiveEffectList();

 protected:
  virtual void OnAwake() {}
  virtual void OnRegister() {}
  virtual void OnDeRegister() {}
  virtual void OnActive() {}
  virtual void OnUpdate() {}
  virtual void OnDisable() {}  // called by nothing
  virtual void OnDestroy() {}

  std::shared_ptr<const Record> _cfgData;

 private:
  mutable std::string _id;
  bool _isValid = false;
};

}  // namespace ember
