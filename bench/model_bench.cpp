// Graph core and hashed list speed at growing sizes; per-element times should stay flat.
// Run: build/bench/bench_model --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/graph.h"
#include "model/hashed_string_list.h"
#include "random_network.h"

namespace kavrino {
namespace {

EdgeEnds RandomEdges(std::int32_t vertices, std::int32_t edges) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<std::int32_t> pick(0, vertices - 1);
  EdgeEnds ends(static_cast<std::size_t>(edges));
  for (auto& e : ends)
    e = {pick(rng), pick(rng)};
  return ends;
}

std::vector<TVertex> TenthOfTheVertices(const TGraph& g) {
  std::vector<TVertex> chosen;
  for (std::int32_t i = 0; i < g.VertexCount(); ++i)
    chosen.push_back(g.GetVertex(i));
  std::shuffle(chosen.begin(), chosen.end(), std::mt19937(11));
  chosen.resize(chosen.size() / 10);
  return chosen;
}

// n vertices and 2n random edges.
void BM_BuildGraph(benchmark::State& state) {
  const auto n = std::int32_t(state.range(0));
  const EdgeEnds ends = RandomEdges(n, 2 * n);
  // Untimed once, so that no size is measured on fresh pages alone (see bench_graph_algorithms).
  BuildGraph(n, ends).reset();
  for (auto _ : state)
    benchmark::DoNotOptimize(BuildGraph(n, ends));
  state.SetItemsProcessed(state.iterations() * 3 * n);
}

// Hide a tenth of the vertices (with their edges), then show the vertices and those edges.
void BM_HideAndShowTenth(benchmark::State& state) {
  const auto n = std::int32_t(state.range(0));
  const auto g = BuildGraph(n, RandomEdges(n, 2 * n));
  const std::vector<TVertex> chosen = TenthOfTheVertices(*g);
  for (auto _ : state) {
    for (TVertex v : chosen)
      g->HideVertex(v);
    for (TVertex v : chosen)
      g->ShowVertex(v);
    while (g->HiddenEdgeCount() > 0)
      g->ShowEdge(g->GetEdge(g->EdgeCount()));
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(chosen.size()));
}

// Delete a tenth of the vertices after a hide and show left their edges hidden.
void BM_DeleteTenth(benchmark::State& state) {
  const auto n = std::int32_t(state.range(0));
  const EdgeEnds ends = RandomEdges(n, 2 * n);
  std::size_t deleted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto g = BuildGraph(n, ends);
    std::vector<TVertex> chosen = TenthOfTheVertices(*g);
    for (TVertex v : chosen)
      g->HideVertex(v);
    for (TVertex v : chosen)
      g->ShowVertex(v);
    state.ResumeTiming();
    for (TVertex v : chosen)
      g->DeleteVertex(v);
    deleted = chosen.size();
    state.PauseTiming();
    g.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(deleted));
}

// n additions, then n look-ups of present ids.
void BM_HashedStringList(benchmark::State& state) {
  const auto n = std::int32_t(state.range(0));
  std::vector<std::string> ids;
  for (std::int32_t i = 0; i < n; ++i)
    ids.push_back(std::to_string(1000000 + 7 * i));
  std::vector<std::string> probes = ids;
  std::shuffle(probes.begin(), probes.end(), std::mt19937(3));
  for (auto _ : state) {
    THashedStringList list;
    for (const std::string& id : ids)
      list.Add(id);
    std::int64_t sum = 0;
    for (const std::string& id : probes)
      sum += list.IndexOf(id);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 2 * n);
}

BENCHMARK(BM_BuildGraph)->Arg(250000)->Arg(500000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HideAndShowTenth)
    ->Arg(250000)
    ->Arg(500000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteTenth)->Arg(250000)->Arg(500000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HashedStringList)
    ->Arg(250000)
    ->Arg(500000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrino

BENCHMARK_MAIN();
