// Energy, container and ship: clamps, messages and the 64-bit sums that never wrap around.

#include "tests/game/progression/ModelWorld.h"

#include "game/progression/Energy.h"
#include "game/progression/Energy_Overflow.h"
#include "game/progression/Spaceship.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace ember::test {
namespace {

// Held in 64 bits so that sums such as kMax32 + 10 and kMax32 * 4 in the cases below do not
// overflow before they reach the code under test.
constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();
using Strings = std::vector<std::string>;

// A started run whose energy is set to (now, max) by the energy's own operations; messages cleared.
class EnergyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.startRun();
    world.clearMessages();
  }
  void setEnergy(std::int64_t now, std::int64_t max) {
    Energy& e = world.energy();
    e.SetModel(e.Model());  // back to the ship's 100 of 300, directly
    // Capacity comes before energy, since energy written first would be clamped to the old
    // capacity. For 95 of 100, starting at 100 of 300: the capacity changes by -200, then the
    // energy by -5.
    e.SetMaxEnergyChange(max - e.MaxValue());
    e.SetEnergyChange(now - e.Value());
    // Setting up sends energy messages, and the capacity change writes an error line; both are
    // dropped so that a test sees only its own call.
    world.clearMessages();
    world.game().clearLog();
  }
  Strings energyMessages() const { return world.messages({"EnergyChangeEvent"}); }

  ModelWorld world;
};

TEST_F(EnergyTest, EnergyChangeIsClampedAndAlwaysAnnounced) {
  struct Case {
    std::int64_t now, max, change;
    std::int32_t energyAfter;
    std::string message;
  };
  // The message carries the change that took effect, then the energy and the capacity. Adding 10
  // to 95 of 100 announces 5, and a change of 0 is announced too. The 2^40 cases catch a cut to 32
  // bits: the low 32 bits of 2^40 are all zero, so a cut change would count as 0 and leave the
  // energy at 5.
  const std::vector<Case> cases = {
      {95, 100, 10, 100, "EnergyChangeEvent 5 100 100"},
      {3, 100, -10, 0, "EnergyChangeEvent -3 0 100"},
      {40, 100, 0, 40, "EnergyChangeEvent 0 40 100"},
      // Sums are exact: no 32-bit wrap-around near either end.
      {kMax32 - 10, kMax32, 1000, kMax32, "EnergyChangeEvent 10 2147483647 2147483647"},
      {kMax32, kMax32, kMax32, kMax32, "EnergyChangeEvent 0 2147483647 2147483647"},
      {5, kMax32, -(std::int64_t{1} << 40), 0, "EnergyChangeEvent -5 0 2147483647"},
      {5, 100, std::int64_t{1} << 40, 100, "EnergyChangeEvent 95 100 100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("energy " + std::to_string(c.now) + "/" + std::to_string(c.max) + " change " +
                 std::to_string(c.change));
    setEnergy(c.now, c.max);
    world.energy().SetEnergyChange(c.change);
    EXPECT_EQ(world.energy().Value(), c.energyAfter);
    EXPECT_EQ(energyMessages(), Strings{c.message});
  }
}

TEST_F(EnergyTest, ConsumingPaysLikeANegativeChangeAndNeverRefuses) {
  const struct {
    std::int64_t now, value;
    std::string message;
  } cases[] = {
      {40, 15, "EnergyChangeEvent -15 25 100"},
      {10, 30, "EnergyChangeEvent -10 0 100"},  // stops at 0, still true
      {10, -5, "EnergyChangeEvent 5 15 100"},
      {10, INT64_MIN, "EnergyChangeEvent 90 100 100"},  // the one value without a negation
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    setEnergy(c.now, 100);
    // Asked before paying and true even where the cost is above the energy, as with 30 out of 10:
    // it does not tell whether the energy suffices.
    EXPECT_TRUE(world.energy().CanConsumeEnergy());
    // A negative cost adds energy. INT64_MIN cannot be negated in 64 bits, yet it has to act as a
    // huge gain and fill 10 up to 100.
    EXPECT_TRUE(world.energy().ConsumeEnergy(c.value));
    EXPECT_EQ(energyMessages(), Strings{c.message});
  }
}

TEST_F(EnergyTest, CapacityChangeBringsEnergyDownToItWithOneMessage) {
  struct Case {
    std::int64_t now, max, change;
    std::int32_t energyAfter, maxAfter;
    std::string message;
  };
  // Lowering 100 by 30 takes 80 down to 70 in a single message of -10, not one for the capacity
  // and another for the energy. Raising the capacity does not refill the energy, but still
  // announces a change of 0. The capacity has a floor of 0, and the energy follows it there.
  const std::vector<Case> cases = {
      {80, 100, -30, 70, 70, "EnergyChangeEvent -10 70 70"},
      {80, 100, -500, 0, 0, "EnergyChangeEvent -80 0 0"},
      {50, 100, 20, 50, 120, "EnergyChangeEvent 0 50 120"},
      // The capacity stops at 2^31-1 instead of wrapping to a negative number.
      {10, kMax32 - 5, 1000, 10, kMax32, "EnergyChangeEvent 0 10 2147483647"},
      // Energy at the very top: lowered straight to the new capacity (adding it to itself would wrap).
      {kMax32, kMax32, -1, kMax32 - 1, kMax32 - 1, "EnergyChangeEvent -1 2147483646 2147483646"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("energy " + std::to_string(c.now) + "/" + std::to_string(c.max) + " capacity change " +
                 std::to_string(c.change));
    setEnergy(c.now, c.max);
    world.energy().SetMaxEnergyChange(c.change);
    EXPECT_EQ(world.energy().Value(), c.energyAfter);
    EXPECT_EQ(world.energy().MaxValue(), c.maxAfter);
    EXPECT_EQ(energyMessages(), Strings{c.message});
    EXPECT_EQ(world.errorLines(), Strings{std::to_string(c.change)});  // the change alone, every call
  }
}

TEST_F(EnergyTest, EnergyPerSplitIsCappedAndAtLeastOneAndLogsTheValueBefore) {
  // The cap is set first to show that SetModel writes the ship's 10 past it and that the cap
  // outlasts SetModel, for the writes below are held to 8.
  world.energy().SetMaxFissionEnergy(8);
  world.energy().SetModel(world.energy().Model());
  EXPECT_EQ(world.energy().FissionEnergy(), 10) << "the ship's start value bypasses the cap";
  world.game().clearLog();
  // The stored values become 8, 1, 1, 7 and 8. Each write logs the value it replaces, so the lines
  // read 10, 8, 1, 1, 7 and the last 8 shows only in the getter.
  for (const std::int64_t v : std::vector<std::int64_t>{15, 0, -4, 7, std::int64_t{1} << 40})
    world.energy().SetFissionEnergy(v);
  EXPECT_EQ(world.energy().FissionEnergy(), 8);
  EXPECT_EQ(world.errorLines(),
            (Strings{"当前裂变能量10", "当前裂变能量8", "当前裂变能量1", "当前裂变能量1", "当前裂变能量7"}));
  EXPECT_TRUE(world.messages({"EnergyChangeEvent"}).empty());
}

TEST_F(EnergyTest, ResetRestoresStartEnergySilentlyAndKeepsTheCapacity) {
  setEnergy(30, 250);
  world.energy().Reset();
  EXPECT_EQ(world.energy().Value(), 100);
  EXPECT_EQ(world.energy().MaxValue(), 250);
  // Reset sets 1 per split, whereas SetModel brings back the ship's own 10; the two are not
  // interchangeable.
  EXPECT_EQ(world.energy().FissionEnergy(), 1);
  EXPECT_TRUE(energyMessages().empty());
  EXPECT_EQ(world.errorLines().size(), 1u);  // the per-split setter's line
}

class ContainerTest : public EnergyTest {};

TEST_F(ContainerTest, ValueIsHeldToThresholdWhichDoesNotReclampIt) {
  Energy_Overflow& c = world.container();
  c.SetThreshold(5);
  // kMax32 + 10 would turn negative in 32 bits and be stored as 0. Expecting 5 shows that the
  // clamp comes before the narrowing.
  const std::vector<std::pair<std::int64_t, std::int32_t>> writes = {{7, 5}, {-2, 0}, {3, 3}, {kMax32 + 10, 5}};
  for (const auto& [write, stored] : writes) {
    SCOPED_TRACE(write);
    c.SetValue(write);
    EXPECT_EQ(c.Value(), stored);
  }
  c.SetValue(5);
  c.SetThreshold(3);
  EXPECT_EQ(c.Value(), 5) << "writing the threshold does not re-clamp the value";
  // Full means at or above the threshold, so a value of 5 left over from before still counts with
  // a threshold of 3.
  EXPECT_TRUE(c.IsFull());
  // The next write applies the new threshold: 6 is asked for and 3 is stored.
  c.SetValue(c.Value() + 1);
  EXPECT_EQ(c.Value(), 3);
  EXPECT_TRUE(world.messages({"Evt_EnergyContainerActiveCountChange"}).empty());
}

TEST_F(ContainerTest, FireCountIsHeldToTheChargeLimitAndEveryWriteIsAnnounced) {
  Energy_Overflow& c = world.container();
  world.ship().SetChargeLimit(3);
  // Setting the charge limit announces itself, and that message must not mix with those of the
  // fire count.
  world.clearMessages();
  // kMax32 * 4 cut to 32 bits would be -4 and end as 0; the expected 3 rules that out.
  const std::vector<std::pair<std::int64_t, std::int32_t>> writes = {{4, 3}, {-1, 0}, {2, 2}, {kMax32 * 4, 3}};
  for (const auto& [write, stored] : writes) {
    SCOPED_TRACE(write);
    c.SetActiveCount(write);
    EXPECT_EQ(c.ActiveCount(), stored);
  }
  // The count has reached the limit of 3, so there is no room for another.
  EXPECT_FALSE(c.CanBeActive());
  c.SetState(Energy_Overflow::EEnergyContainerState::Idle);  // same state: still announced
  EXPECT_EQ(world.messages(),
            (Strings{"Evt_EnergyContainerActiveCountChange 3 3 Idle", "Evt_EnergyContainerActiveCountChange 0 3 Idle",
                     "Evt_EnergyContainerActiveCountChange 2 3 Idle", "Evt_EnergyContainerActiveCountChange 3 3 Idle",
                     "Evt_EnergyContainerActiveCountChange 3 3 Idle"}));
}

TEST_F(ContainerTest, ResetSendsTwoMessagesTheFirstWithTheOldState) {
  Energy_Overflow& c = world.container();
  c.SetThreshold(4);
  c.SetValue(4);
  c.SetActiveCount(2);
  c.SetState(Energy_Overflow::EEnergyContainerState::Lock);
  world.clearMessages();
  c.Reset();
  EXPECT_EQ(c.Value(), 0);
  // The count is cleared before the state, and each step announces itself. A listener therefore
  // sees 0 together with Lock for a moment and must not take the first message for the final
  // state.
  EXPECT_EQ(world.messages(), (Strings{"Evt_EnergyContainerActiveCountChange 0 2 Lock",
                                       "Evt_EnergyContainerActiveCountChange 0 2 Idle"}));
}

TEST_F(ContainerTest, RaisingTheChargeLimitNeitherReclampsNorUnlocks) {
  Energy_Overflow& c = world.container();
  c.SetActiveCount(2);
  c.SetState(Energy_Overflow::EEnergyContainerState::Lock);
  world.clearMessages();
  world.ship().SetChargeLimit(kMax32 + 100);  // saturates instead of wrapping
  EXPECT_EQ(world.ship().ChargeLimit(), kMax32);
  EXPECT_EQ(c.ActiveCount(), 2);
  EXPECT_EQ(c.State(), Energy_Overflow::EEnergyContainerState::Lock);
  // The answer depends on the count being below the limit and not on the state: it is true here
  // although the container is still locked.
  EXPECT_TRUE(c.CanBeActive());
  // Raising the limit sends its own message only; nothing from the container, which has not
  // changed.
  EXPECT_EQ(world.messages(), Strings{"Evt_ChargeLimitChange 2147483647"});
}

}  // namespace
}  // namespace ember::test
