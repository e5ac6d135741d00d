#include <benchmark/benchmark.h>

#include "sound/killtime.h"

// Passes per second of the animation delay loop: the unit that AnimationSpeed counts in.
static void BM_KillTimePasses(benchmark::State& state) {
  const double passes = static_cast<double>(state.range(0));
  for (auto _ : state) KillTime(passes);
  state.counters["passes_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations() * (state.range(0) + 1)), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KillTimePasses)->Arg(1000)->Arg(100000);
