// Boosts and effects: granting, the factory's fallbacks, and effects that undo only what no
// clamp cut.

#include "tests/game/progression/ModelWorld.h"

#include "game/player/Player.h"
#include "game/progression/Boost_ChargeLimit.h"
#include "game/progression/Effect_AddEnergyCapacity.h"
#include "game/progression/Effect_AddFissionEnergy.h"
#include "game/progression/Effect_ChargeLimitCapacity.h"
#include "game/progression/Energy.h"
#include "game/progression/SkillHelper.h"
#include "game/progression/SkillManager.h"
#include "game/progression/Spaceship.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ember::test {
namespace {

using Strings = std::vector<std::string>;

// Grants boosts through SkillHelper and drives SkillManager and single effects by hand, then
// checks the ship's charge limit, the player's energy and the messages sent. Each test gets its
// own world with a started run. Starting the run already grants the boosts of the cost-0 tech
// nodes, so the fixture clears messages and log afterwards, and tests that count skills first read
// how many are there.
class SkillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.startRun();  // trace tables: charge limit 2, per split 12, capacity 500
    world.clearMessages();
    world.game().clearLog();
  }
  ModelWorld world;
};

TEST_F(SkillTest, GrantingAppliesTheEffectBeforeAnnouncingTheSkill) {
  SkillHelper::GainSkillDirectly("Boost_ChargeLimit_1", ESkillPlace::TechTree);
  EXPECT_EQ(world.ship().ChargeLimit(), 3);
  // The list is unfiltered, so the order counts and an extra message would fail the test as well.
  EXPECT_EQ(world.messages(), (Strings{"Evt_ChargeLimitChange 3", "Evt_SkillChange Add TechTree Boost_ChargeLimit_1"}));
}

TEST_F(SkillTest, EachGrantIsANewSkillWithItsOwnEffect) {
  SkillHelper::GainSkillDirectly("Boost_FissionEnergy_2", ESkillPlace::Bar);  // +9 each
  SkillHelper::GainSkillDirectly("Boost_FissionEnergy_2", ESkillPlace::Bar);
  // Gives 30; if the second grant were merged into the first, it would stay at 21.
  EXPECT_EQ(world.energy().FissionEnergy(), 12 + 9 + 9);
}

TEST_F(SkillTest, UnknownBoostWarnsTwiceAndGrantsNothing) {
  SkillHelper::GainSkillDirectly("Boost_Nothing", ESkillPlace::Bar);
  // No message at all means that neither an effect nor a skill change got through.
  EXPECT_TRUE(world.messages().empty());
  EXPECT_TRUE(world.game().logContains("没有找到Id为[Boost_Nothing]的Boost"));
  EXPECT_TRUE(world.game().logContains("未找到[Boost_Nothing]的Boost"));
}

TEST_F(SkillTest, IdsAreClassNamesForCopiesAndPrototypes) {
  for (const auto& [name, prototype] : SkillHelper::Type()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(prototype->Id(), name);
    // The copy is checked as well as the prototype, since granting by name depends on both
    // answering to the same id.
    EXPECT_EQ(SkillHelper::CopySkill(name)->Id(), name);
  }
  // Adding or removing a boost class changes this number.
  EXPECT_EQ(SkillHelper::Type().size(), 9u);
  EXPECT_EQ(SkillHelper::GetLoc_BoostName("Boost_ChargeLimit_1"), "T_Boost_ChargeLimit_1_Name");
  EXPECT_EQ(SkillHelper::GetLoc_BoostDesc("Boost_ChargeLimit_1"), "T_Boost_ChargeLimit_1_Desc");
}

TEST_F(SkillTest, ResetForgetsSkillsButKeepsTheirEffects) {
  SkillManager& skills = *world.player().SkillManager();
  SkillHelper::GainSkillDirectly("Boost_ChargeLimit_1", ESkillPlace::Bar);
  skills.Reset();
  EXPECT_TRUE(skills.Skills().empty());
  // Still 2 + 1: Reset empties the list without deactivating the skills in it, so their amounts
  // stay on the ship.
  EXPECT_EQ(world.ship().ChargeLimit(), 3);
}

TEST_F(SkillTest, RegisteringAgainAfterDeregistrationCountsTheAmountTwice) {
  SkillManager& skills = *world.player().SkillManager();
  auto skill = SkillHelper::CopySkill("Boost_ChargeLimit_1");
  // Taken first because the run's start has already put skills in the list.
  const std::size_t kept = skills.Skills().size();
  skills.RegisterSkill(skill);
  skills.DeregisterSkill(skill);
  EXPECT_EQ(world.ship().ChargeLimit(), 2);
  EXPECT_FALSE(skill->IsValid());
  skills.RegisterSkill(skill);
  // The limit goes 2, 3, 2 and then 4: the second registration adds 2 where the first added 1.
  EXPECT_EQ(world.ship().ChargeLimit(), 4);
  EXPECT_EQ(skills.Skills().size(), kept + 1) << "kept once, as in a set";
}

// A skill that records the per-pass hooks the manager and SkillBase call.
class CountingSkill final : public SkillBase {
 public:
  std::string_view ClassName() const override { return "Counting"; }
  // Returns a fresh skill, so a copy starts with its counters at zero.
  std::shared_ptr<ISkill> MakeCopy() const override { return std::make_shared<CountingSkill>(); }
  int actives = 0, updates = 0, destroys = 0;

 protected:
  // The hooks do nothing but count, so this skill leaves energy and ship alone.
  void OnActive() override { ++actives; }
  void OnUpdate() override { ++updates; }
  void OnDestroy() override { ++destroys; }
};

TEST_F(SkillTest, EachPassUpdatesEveryValidSkillOnceAndDropsTheInvalidOnes) {
  SkillManager& skills = *world.player().SkillManager();
  const std::size_t granted = skills.Skills().size();  // the ship's cost-0 nodes gave some already
  auto a = std::make_shared<CountingSkill>();
  auto b = std::make_shared<CountingSkill>();
  skills.RegisterSkill(a);
  skills.RegisterSkill(b);
  // Three passes, so a skill entered into the update list again on each pass would show more than
  // 3 updates.
  for (int pass = 0; pass < 3; ++pass) skills.OnUpdate();
  EXPECT_EQ(a->updates, 3) << "a skill joins the update list once, not once more per pass";
  EXPECT_EQ(skills.UpdatedSkills().size(), granted + 2);

  skills.DeregisterSkill(b);
  // The first pass drops b and calls its OnDestroy; the second would reveal a repeated drop.
  // Meanwhile a goes from 3 to 5 updates and b stays at 3.
  skills.OnUpdate();
  skills.OnUpdate();
  EXPECT_EQ(b->destroys, 1) << "dropped once and not taken in again while it is not valid";
  EXPECT_EQ(b->updates, 3);
  EXPECT_EQ(a->updates, 5);
  skills.RegisterSkill(b);
  skills.OnUpdate();
  EXPECT_EQ(b->updates, 4) << "registered again, it is updated again";

  skills.ActiveSkillDirectly(a);
  // One in total, over its registration, six passes and this direct call.
  EXPECT_EQ(a->actives, 1);
  skills.Reset();
  EXPECT_TRUE(skills.UpdatedSkills().empty());
  EXPECT_TRUE(skills.Skills().empty());
}

TEST(SkillFallback, ABoostWithoutItsRecordReadsBoost1) {
  // The boost table holds nothing but Boost_1, so the boost granted below has no record of its own
  // and takes Arg1 = 5 from there.
  ModelWorld world(
      TableTexts::traceTables().set("tech_tbboost", R"([{"ID": "Boost_1", "Arg1": "5", "Arg2": "", "Arg3": ""}])"));
  world.startRun();
  // Read instead of assumed, since this world runs on a changed boost table.
  const int before = world.ship().ChargeLimit();
  SkillHelper::GainSkillDirectly("Boost_ChargeLimit_3", ESkillPlace::Bar);
  EXPECT_EQ(world.ship().ChargeLimit(), before + 5);
  EXPECT_TRUE(world.game().logContains("没有找到Boost_ChargeLimit_3的数据配置"));
}

TEST_F(SkillTest, EffectsUndoOnlyWhatNoClampCut) {
  Energy& energy = world.energy();
  energy.SetMaxFissionEnergy(10);
  energy.SetFissionEnergy(8);
  Effect_AddFissionEnergy perSplit(5);
  perSplit.Active();
  // 8 + 5 would be 13, but the maximum of 10 cuts it.
  EXPECT_EQ(energy.FissionEnergy(), 10);
  perSplit.DeActive();
  // The undo subtracts the full 5 from 10, not the 2 that were really added, so the value does not
  // return to 8.
  EXPECT_EQ(energy.FissionEnergy(), 5);

  // SetMaxEnergyChange takes a difference, not a target: from 500 this passes -400 to reach 100.
  energy.SetMaxEnergyChange(100 - std::int64_t{energy.MaxValue()});
  energy.SetEnergyChange(100);
  // Nothing is clamped on the maximum here: it goes 100, 120, 100, and the undo is exact.
  Effect_AddEnergyCapacity up(20);
  up.Active();
  up.DeActive();
  EXPECT_EQ(energy.MaxValue(), 100);
  EXPECT_EQ(energy.Value(), 100);
  // 100 - 150 is held at 0 and pulls the energy down to 0 too. The undo then adds the full 150, so
  // the maximum ends above its start of 100 while the energy stays at 0.
  Effect_AddEnergyCapacity down(-150);
  down.Active();
  EXPECT_EQ(energy.MaxValue(), 0);
  EXPECT_EQ(energy.Value(), 0);
  down.DeActive();
  EXPECT_EQ(energy.MaxValue(), 150);
  EXPECT_EQ(energy.Value(), 0);
}

TEST(EffectText, NoEffectDescribesItself) {
  // The text says that no description is implemented; both effects fall back to it.
  EXPECT_EQ(Effect_AddFissionEnergy(3).GetDesc(), "没有实现描述");
  EXPECT_EQ(Effect_ChargeLimitCapacity(1).GetDesc(), "没有实现描述");
}

TEST_F(SkillTest, ChargeLimitEffectAnnouncesEachChangeAndActiveIsNotGuarded) {
  world.ship().SetChargeLimit(3);
  // Drops whatever the set-up sent, leaving just the effect's own messages to compare.
  world.clearMessages();
  Effect_ChargeLimitCapacity effect(2);
  effect.Active();
  effect.DeActive();
  effect.Active();
  // Already active, yet the amount is added again: the limit runs 5, 3, 5, 7. A caller that wants
  // it applied once has to check IsActive itself.
  effect.Active();
  EXPECT_TRUE(effect.IsActive);
  EXPECT_EQ(world.ship().ChargeLimit(), 7);
  EXPECT_EQ(world.messages(), (Strings{"Evt_ChargeLimitChange 5", "Evt_ChargeLimitChange 3", "Evt_ChargeLimitChange 5",
                                       "Evt_ChargeLimitChange 7"}));
}

}  // namespace
}  // namespace ember::test
