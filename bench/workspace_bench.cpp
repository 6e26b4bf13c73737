// Union, intersection and the circle filter on interaction networks.
// Compare with: /usr/bin/python3 bench/workspace_networkx.py
#include <benchmark/benchmark.h>

#include "bench/interaction_network.h"
#include "model/common_variables.h"

namespace kavrino {
namespace {

// The shared state every benchmark of this program works in.
TSessionStateScope benchState;

// Two networks of n objects and n interactions each; the second starts at the first's middle
// id, so they share half their objects. Combine is TWorkSpace::Union or TWorkSpace::Intersect.
template <auto Combine>
void BM_TwoTabs(benchmark::State& state) {
  const auto n = std::int32_t(state.range(0));
  TWorkSpace a, b, result;
  BuildInteractionNetwork(a, 0, n, n, 1);
  BuildInteractionNetwork(b, n / 2, n, n, 2);
  for (auto _ : state)
    (result.*Combine)(a.Graph.get(), b.Graph.get(), nullptr);
  state.counters["vertices"] = result.Graph->VertexCount();
}

void BM_CircleFilter(benchmark::State& state) {
  const auto n = std::int32_t(state.range(0));
  TWorkSpace ws;
  for (auto _ : state) {
    state.PauseTiming();
    BuildInteractionNetwork(ws, 0, n, n, 3);
    state.ResumeTiming();
    ws.CircleFilter();
  }
  state.counters["kept"] = ws.Graph->VertexCount();
}

BENCHMARK(BM_TwoTabs<&TWorkSpace::Union>)
    ->Name("BM_UnionOfTwoTabs")
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoTabs<&TWorkSpace::Intersect>)
    ->Name("BM_IntersectionOfTwoTabs")
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CircleFilter)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrino

BENCHMARK_MAIN();
