// ProgressionEvents: boosts gained and lost, tech trees built and destroyed, node state changes.
// One header per group of the catalogue: the classes are a few lines each and read best side by side.
// Pooled: spawn with ReferencePool::Spawn<T>(), fill with Set, hand to EventBus::SendMessage.
#pragma once

#include "game/framework/GameEnums.h"
#include "game/framework/IEventMessage.h"

#include <cstdint>
#include <string_view>

namespace ember {

// Model objects the messages point at (game/progression).
class ISkill;
class TechTree;
class TechTreeNode;

// Sent by SkillManager.AddSkill (Add, the given place) and RemoveSkill (Remove, None); delivered now, listeners newest
// first. Heard by LabPage. Skill: valid during the dispatch only. OnSpawn resets nothing: a reused message holds its
// last values until Set.
class Evt_SkillChange final : public EventMessage<Evt_SkillChange> {
 public:
  static constexpr std::string_view kClassName = "Evt_SkillChange";

  EOperation Operation = EOperation::None;
  ESkillPlace Place = ESkillPlace::None;
  ::ember::ISkill* Skill = nullptr;

  Evt_SkillChange* Set(EOperation Operation, ESkillPlace Place, ::ember::ISkill* Skill) {
    this->Operation = Operation;
    this->Place = Place;
    this->Skill = Skill;
    return this;
  }

  void OnSpawn() override {}
  void DescribeFields(MessageFieldVisitor& v) const override {
    v.EnumField("Operation", EnumName(Operation), static_cast<std::int32_t>(Operation));
    v.EnumField("Place", EnumName(Place), static_cast<std::int32_t>(Place));
    v.Field("Skill", ObjectField::Of<::ember::ISkill>(Skill));
  }
};

// Sent by TechTree.SetConfig when a tree has been built; delivered now, listeners newest first.
// Heard by LabPage. TechTree: valid during the dispatch only.
// OnSpawn resets TechTree; the rest keeps its last values until Set.
class Evt_TechTreeInit final : public EventMessage<Evt_TechTreeInit> {
 public:
  static constexpr std::string_view kClassName = "Evt_TechTreeInit";

  ::ember::TechTree* TechTree = nullptr;

  Evt_TechTreeInit* Set(::ember::TechTree* TechTree) {
    this->TechTree = TechTree;
    return this;
  }

  void OnSpawn() override { TechTree = nullptr; }
  void DescribeFields(MessageFieldVisitor& v) const override {
    v.Field("TechTree", ObjectField::Of<::ember::TechTree>(TechTree));
  }
};

// Sent by TechTree.DestroyHandler when a tree is destroyed; delivered now, listeners newest first.
// Heard by LabPage. TechTree: valid during the dispatch only.
// OnSpawn resets TechTree; the rest keeps its last values until Set.
class Evt_TechTreeDestroy final : public EventMessage<Evt_TechTreeDestroy> {
 public:
  static constexpr std::string_view kClassName = "Evt_TechTreeDestroy";

  ::ember::TechTree* TechTree = nullptr;

  Evt_TechTreeDestroy* Set(::ember::TechTree* TechTree) {
    this->TechTree = TechTree;
    return this;
  }

  void OnSpawn() override { TechTree = nullptr; }
  void DescribeFields(MessageFieldVisitor& v) const override {
    v.Field("TechTree", ObjectField::Of<::ember::TechTree>(TechTree));
  }
};

// Sent by TechTreeNode.SetNodeState; delivered now, listeners newest first.
// Heard by Player. Node: valid during the dispatch only.
// OnSpawn resets Node; the rest keeps its last values until Set.
class Evt_TechTreeNodeStateChange final : public EventMessage<Evt_TechTreeNodeStateChange> {
 public:
  static constexpr std::string_view kClassName = "Evt_TechTreeNodeStateChange";

  ::ember::TechTreeNode* Node = nullptr;

  Evt_TechTreeNodeStateChange* Set(::ember::TechTreeNode* Node) {
    this->Node = Node;
    return this;
  }

  void OnSpawn() override { Node = nullptr; }
  void DescribeFields(MessageFieldVisitor& v) const override {
    v.Field("Node", ObjectField::Of<::ember::TechTreeNode>(Node));
  }
};

}  // namespace ember
