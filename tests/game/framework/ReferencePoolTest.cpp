// The pool's counts, LIFO reuse, what OnSpawn leaves, and its two misuse errors.

#include "tests/game/framework/BusTestSupport.h"

#include "game/framework/ClassValue.h"
#include "game/framework/ReferencePool.h"

#include <gtest/gtest.h>

namespace ember::test {
namespace {

// Classes of their own, so counts start from a fresh collector in every test binary run.
class FirstUse final : public IReference {
 public:
  // Counts OnSpawn calls on this one object and is never set back, so a new object whose hook ran
  // once reads exactly 1.
  int spawns = 0;
  void OnSpawn() override { ++spawns; }
};
// Used by one test alone, which lets that test expect exact counts of 3 and 0 without reading a
// starting value first.
class Reused final : public IReference {
 public:
  void OnSpawn() override {}
};
// Left open for derivation so that SpecialPile can extend it. Two tests share its collector, so
// they compare with a count read on the spot or with the pointers that come off the top, not with
// fixed totals.
class Pile : public IReference {
 public:
  void OnSpawn() override {}
};
// Converts to Pile* and so fits in a list or array of Pile*, while its dynamic type still differs
// from Pile.
class SpecialPile final : public Pile {};
class Outsider final : public IReference {
 public:
  void OnSpawn() override {}
};

// Find is dereferenced unchecked, which works only after a first Spawn or Release has made the
// collector; for a class without one it returns null, as the NotPooled test shows.
TEST(ReferencePool, FirstSpawnMakesANewObjectAndStillRunsOnSpawn) {
  FirstUse* a = ReferencePool::Spawn<FirstUse>();
  EXPECT_EQ(a->spawns, 1);
  EXPECT_EQ(ReferencePool::Find<FirstUse>()->SpawnCount(), 1);
  ReferencePool::Release(a);
  EXPECT_EQ(ReferencePool::Find<FirstUse>()->SpawnCount(), 0);
  EXPECT_EQ(ReferencePool::Find<FirstUse>()->Count(), 1);
}

TEST(ReferencePool, ReuseIsLastInFirstOut) {
  Reused* a = ReferencePool::Spawn<Reused>();
  Reused* b = ReferencePool::Spawn<Reused>();
  // Both objects are out at once, so they must differ. If they were the same, the two releases
  // below would be a double release and the order would prove nothing.
  ASSERT_NE(a, b);
  ReferencePool::Release(a);
  ReferencePool::Release(b);
  // After the releases b lies on top of a. The three spawns therefore give b, then a, then a new
  // object because the pool has run empty.
  Reused* first = ReferencePool::Spawn<Reused>();
  Reused* second = ReferencePool::Spawn<Reused>();
  Reused* third = ReferencePool::Spawn<Reused>();
  EXPECT_EQ(first, b);
  EXPECT_EQ(second, a);
  EXPECT_NE(third, a);
  EXPECT_NE(third, b);
  EXPECT_EQ(ReferencePool::Find<Reused>()->SpawnCount(), 3);
  // The list form also takes in the object made by the third spawn, so all three go back and the
  // count falls from 3 to 0.
  ReferencePool::Release(std::vector<Reused*>{first, second, third});
  EXPECT_EQ(ReferencePool::Find<Reused>()->SpawnCount(), 0);
}

TEST(ReferencePool, DoubleReleaseIsRefusedAndCountsOnce) {
  ProbeEvent* e = ReferencePool::Spawn<ProbeEvent>();
  // ProbeEvent comes from the shared support header, so other tests may have used its collector.
  // The count is read here with e already out, and the check at the end is relative to it.
  const int out = spawnCount<ProbeEvent>();
  ReferencePool::Release(e);
  try {
    ReferencePool::Release(e);
    // FAIL normally returns from the test body instead of throwing, so the catch below sees only
    // the pool's own error.
    FAIL() << "second release accepted";
  } catch (const ReferencePoolError& error) {
    EXPECT_STREQ(error.what(), "The item ember::test::ProbeEvent already exists.");
  }
  // The first release takes one off; a refused second release that still counted would leave out -
  // 2.
  EXPECT_EQ(spawnCount<ProbeEvent>(), out - 1);
}

TEST(ReferencePool, ReleasingNullDoesNothing) {
  // A null pointer has no class to look up, so the call must not add a collector either.
  const int collectors = ReferencePool::Count();
  EXPECT_NO_THROW(ReferencePool::Release(nullptr));
  EXPECT_EQ(ReferencePool::Count(), collectors);
}

TEST(ReferencePool, ListWithAnotherClassPoolsWhatCameBeforeAndStopsThere) {
  Pile* a = ReferencePool::Spawn<Pile>();
  Pile* c = ReferencePool::Spawn<Pile>();
  SpecialPile stranger;  // a Pile by type, but another concrete class
  // Read with a and c both out. Only a gets back before the error, so c still counts as out and
  // the result is out - 1, not out - 2.
  const int out = ReferencePool::Find<Pile>()->SpawnCount();
  try {
    ReferencePool::Release(std::vector<Pile*>{a, &stranger, c});
    FAIL() << "an object of another class was accepted";
  } catch (const ReferencePoolError& error) {
    EXPECT_STREQ(error.what(), "Invalid type ember::test::(anonymous namespace)::SpecialPile");
  }
  EXPECT_EQ(ReferencePool::Find<Pile>()->SpawnCount(), out - 1) << "only the element before it";
  // Getting a from the top shows which object was pooled, which the count alone cannot tell.
  EXPECT_EQ(ReferencePool::Spawn<Pile>(), a);
  // Both are out again here, a through the spawn above and c because the list never reached it, so
  // neither call is a double release.
  ReferencePool::Release(a);
  ReferencePool::Release(c);
}

TEST(ReferencePool, OutsideObjectsDriveTheCountBelowZero) {
  auto* outsider = new Outsider();  // made without the pool; the pool owns it once released
  ReferencePool::Release(outsider);
  // A release takes one off whether or not a spawn came before it, so a fresh collector goes from
  // 0 to -1.
  EXPECT_EQ(ReferencePool::Find<Outsider>()->SpawnCount(), -1);
  EXPECT_EQ(ReferencePool::Spawn<Outsider>(), outsider) << "a collector made by a release still hands it out";
  ReferencePool::Release(outsider);
}

TEST(ReferencePool, InitCapacityAffectsOnlyLaterCollectors) {
  EXPECT_EQ(ReferencePool::InitCapacity(), 100);
  // The capacity is shared by the whole pool. Late is local to this test, so its collector is
  // first made by the spawns below, after this change.
  ReferencePool::SetInitCapacity(3);
  class Late final : public IReference {
   public:
    void OnSpawn() override {}
  };
  std::vector<Late*> many;
  for (int i = 0; i < 10; ++i) many.push_back(ReferencePool::Spawn<Late>());
  ReferencePool::Release(many);  // grows past the capacity: not a limit
  EXPECT_EQ(ReferencePool::Find<Late>()->Count(), 10);
  // Puts back the value that the first check of this test expects, since the setting outlives the
  // test.
  ReferencePool::SetInitCapacity(100);
}

class ByValue final : public IReference {
 public:
  // Adds up over reuse of the same object, so it tells how often both spawn forms together handed
  // that object out.
  int spawns = 0;
  void OnSpawn() override { ++spawns; }
};
class NotPooled final {};

TEST(ReferencePool, SpawnByClassValueMakesOrReusesLikeTheTypedSpawn) {
  const int collectors = ReferencePool::Count();
  // The form that takes a class value does not return a ByValue pointer, so the cast also checks
  // that the object is of the class asked for.
  auto* made = dynamic_cast<ByValue*>(ReferencePool::Spawn(ClassValue::Of<ByValue>()));
  ASSERT_NE(made, nullptr) << "a class never spawned by type is made from its value";
  EXPECT_EQ(made->spawns, 1);
  EXPECT_EQ(ReferencePool::Count(), collectors + 1);
  ReferencePool::Release(made);
  EXPECT_EQ(ReferencePool::Spawn<ByValue>(), made) << "one collector for both forms";
  ReferencePool::Release(made);
  EXPECT_EQ(ReferencePool::Spawn(ClassValue::Of<ByValue>()), made);
  // One spawn by value, one by type and one more by value make 3; with two releases in between,
  // one object is still out.
  EXPECT_EQ(made->spawns, 3);
  EXPECT_EQ(ReferencePool::Find<ByValue>()->SpawnCount(), 1);
  ReferencePool::Release(made);
}

TEST(ReferencePool, ClassThatIsNotAReferenceIsRefusedAndGetsNoCollector) {
  const int collectors = ReferencePool::Count();
  // The second attempt shows that the first refusal left nothing behind that would change the
  // answer.
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    try {
      ReferencePool::Spawn(ClassValue::Of<NotPooled>());
      FAIL() << "a class outside the pool was made";
    } catch (const ReferencePoolError& error) {
      EXPECT_STREQ(error.what(), "ember::test::(anonymous namespace)::NotPooled must inherit from IReference");
    }
  }
  EXPECT_EQ(ReferencePool::Count(), collectors);
  EXPECT_EQ(ReferencePool::Find<NotPooled>(), nullptr);
}

TEST(ReferencePool, ArrayIsReleasedInIndexOrderAndStopsAtAnotherClass) {
  Pile* a = ReferencePool::Spawn<Pile>();
  Pile* b = ReferencePool::Spawn<Pile>();
  // Released as a, then b, so b ends on top and is the first to come back out.
  Pile* const both[] = {a, b};
  ReferencePool::Release(both);
  EXPECT_EQ(ReferencePool::Spawn<Pile>(), b) << "the last element went on top";
  EXPECT_EQ(ReferencePool::Spawn<Pile>(), a);

  SpecialPile stranger;
  Pile* const mixed[] = {a, &stranger, b};
  // Both a and b are out here. The call pools a, throws at the stranger and never reaches b, which
  // is why b can still be released at the end.
  EXPECT_THROW(ReferencePool::Release(mixed), ReferencePoolError);
  EXPECT_EQ(ReferencePool::Spawn<Pile>(), a) << "only the element before the stranger was pooled";
  ReferencePool::Release(a);
  ReferencePool::Release(b);
}

// Classes of this test's own: the first-spawn test needs its class's collector fresh, whatever
// order the tests run in.
class Collected final : public IReference {
 public:
  void OnSpawn() override {}
};
class CollectedToo final : public IReference {
 public:
  void OnSpawn() override {}
};

TEST(ReferencePool, GetAllCollectorsGivesEachClassItsCollector) {
  ReferencePool::Release(ReferencePool::Spawn<Collected>());
  ReferencePool::Release(ReferencePool::Spawn<CollectedToo>());
  const auto all = ReferencePool::GetAllCollectors();
  // Compared with Count and not with a number, because the total depends on which tests ran
  // before.
  EXPECT_EQ(static_cast<int>(all.size()), ReferencePool::Count());
  for (const std::type_info* type : {&typeid(Collected), &typeid(CollectedToo)}) {
    SCOPED_TRACE(type->name());
    // Must stop the test on failure, since at() below would throw for a class that has no entry.
    ASSERT_EQ(all.count(*type), 1u);
    EXPECT_EQ(all.at(*type), ReferencePool::Find(*type));
  }
}

}  // namespace
}  // namespace ember::test

#if defined(__SANITIZE_ADDRESS__)
namespace ember::test {
namespace {
// Under the sanitizer an idle object is poisoned: a listener that kept a sent message and reads
// it later is caught at once, while the values OnSpawn leaves stay intact for the next use.
TEST(ReferencePoolDeathTest, ReadingAReleasedObjectIsCaughtUnderTheSanitizer) {
  ProbeEvent* e = ReferencePool::Spawn<ProbeEvent>();
  e->kept = 4;
  ReferencePool::Release(e);
  // The read happens in a child process, so the test itself goes on after the crash. The volatile
  // target keeps the compiler from dropping a read whose value is not used.
  EXPECT_DEATH({ [[maybe_unused]] volatile int v = e->kept; }, "use-after-poison");
  // Reuse is last in, first out, so this is e again. The 4 written before the release is still
  // there: neither the poisoning nor OnSpawn changed it.
  EXPECT_EQ(ReferencePool::Spawn<ProbeEvent>()->kept, 4);
  ReferencePool::Release(e);
}
}  // namespace
}  // namespace ember::test
#endif
