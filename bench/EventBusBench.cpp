// Event bus: one reaction's worth of traffic (15,600 pooled messages of the reaction's classes,
// three listeners each), with and without a send observer. Counts heap allocations per burst:
// after the first burst there should be none.

#include "bench/AllocationCounter.h"

#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/reactor/event/GameMessages.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

using bench::g_allocations;

namespace {
using namespace ember;

constexpr int kMessagesPerReaction = 15600;

struct View {
  long sum = 0;
  void OnMove(FissionElementMoveEvent& e) { sum += e.ToIndex.x; }
  void OnEnergy(EnergyChangeEvent& e) { sum += e.finalValue; }
  void OnFission(ElementFissionEvent& e) { sum += e.from.y; }
  void OnContext(IEventMessage&) { ++sum; }
};

void subscribe(View& v) {
  EventBus::AddListener<FissionElementMoveEvent>(Listener::Of<&View::OnMove>(&v));
  EventBus::AddListener<EnergyChangeEvent>(Listener::Of<&View::OnEnergy>(&v));
  EventBus::AddListener<ElementFissionEvent>(Listener::Of<&View::OnFission>(&v));
  EventBus::AddListener<Evt_ReactionContextChange>(Listener::Of<&View::OnContext>(&v));
  EventBus::AddListener<Evt_Trigger_Fission>(Listener::Of<&View::OnContext>(&v));
}

// The mix of one split: its energy, context, trigger and split messages, then four flights.
void burst() {
  for (int i = 0; i < kMessagesPerReaction / 8; ++i) {
    EventBus::SendMessage(ReferencePool::Spawn<EnergyChangeEvent>()->Set(10, i, 1000));
    EventBus::SendMessage(ReferencePool::Spawn<Evt_ReactionContextChange>()->Set(nullptr));
    EventBus::SendMessage(ReferencePool::Spawn<Evt_Trigger_Fission>()->Set(nullptr, nullptr, 4, 0));
    EventBus::SendMessage(ReferencePool::Spawn<ElementFissionEvent>()->Set({3, 3}));
    for (int d = 0; d < 4; ++d)
      EventBus::SendMessage(ReferencePool::Spawn<FissionElementMoveEvent>()->Set({3, 3}, {d, 3}));
  }
}

void run(benchmark::State& state, bool observed) {
  EventBus::ClearAll();
  View views[3];
  for (View& v : views) subscribe(v);
  long observedCount = 0;
  const int observer = observed ? EventBus::AddSendObserver([&](const IEventMessage&) { ++observedCount; }) : 0;
  burst();  // warm-up: pools and buffers reach their size
  long allocations = 0;
  for (auto _ : state) {
    const long before = g_allocations.load();
    burst();
    allocations += g_allocations.load() - before;
    benchmark::DoNotOptimize(views[0].sum);
  }
  if (observed) EventBus::RemoveSendObserver(observer);
  EventBus::ClearAll();
  state.counters["allocs/burst"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["ns/message"] = benchmark::Counter(static_cast<double>(state.iterations()) * kMessagesPerReaction,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ReactionBurst(benchmark::State& state) { run(state, false); }
void BM_ReactionBurstObserved(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_ReactionBurst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReactionBurstObserved)->Unit(benchmark::kMicrosecond);

}  // namespace
