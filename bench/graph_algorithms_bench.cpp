// Graph searches and set operations at growing sizes; time per vertex should stay flat.
// Run: build/rel/bench/bench_graph_algorithms --benchmark_counters_tabular=true
// bench/shortest_paths_networkx.py times networkx on the same graphs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "model/graph_algorithms.h"
#include "random_network.h"

namespace kavrino {
namespace {

constexpr std::uint64_t kSeed = 2024;
constexpr int kPairs = 4;

// Vertex k and vertex n-1-k, for k below kPairs.
TVertex PairEnd(const TGraph& g, int k, bool last) {
  return g.GetVertex(last ? g.VertexCount() - 1 - k : k);
}

// n vertices, 2n random edges; all shortest paths between kPairs fixed pairs.
void BM_AllShortestPaths(benchmark::State& state) {
  const auto n = std::int32_t(state.range(0));
  const auto g = BuildGraph(n, RandomSimpleEdges(n, 2 * n, kSeed));
  std::size_t paths = 0;
  for (auto _ : state) {
    paths = 0;
    for (int k = 0; k < kPairs; ++k)
      paths += AllShortestPaths(*g, PairEnd(*g, k, false), PairEnd(*g, k, true), false).size();
  }
  state.counters["paths"] = double(paths);
  state.counters["per_query"] =
      benchmark::Counter(double(state.iterations()) * kPairs,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A chain of n/2 triangles sharing corners: a_i-a_i+1, a_i-b_i, b_i-a_i+1. Each ring is short,
// so the time shows the search itself.
std::unique_ptr<TGraph> TriangleChain(std::int32_t n) {
  auto g = std::make_unique<TGraph>();
  g->AddVertices(n);
  for (std::int32_t a = 0; a + 2 < n; a += 2) {
    g->AddEdgeByIndex(a, a + 2);
    g->AddEdgeByIndex(a, a + 1);
    g->AddEdgeByIndex(a + 1, a + 2);
  }
  return g;
}

void RunFundamentalRings(benchmark::State& state, TGraph& g) {
  std::size_t ringEdges = 0;
  for (auto _ : state) {
    ringEdges = 0;
    for (const TEdgeList& ring : FundamentalRings(g, false))
      ringEdges += ring.size();
  }
  state.counters["ring_edges"] = double(ringEdges);
  state.SetItemsProcessed(state.iterations() * (g.VertexCount() + g.EdgeCount()));
}

void BM_FundamentalRingsTriangleChain(benchmark::State& state) {
  RunFundamentalRings(state, *TriangleChain(std::int32_t(state.range(0))));
}

// On a random graph the depth-first rings are long: the time follows their total length.
void BM_FundamentalRingsRandom(benchmark::State& state) {
  const auto n = std::int32_t(state.range(0));
  RunFundamentalRings(state, *BuildGraph(n, RandomSimpleEdges(n, 2 * n, kSeed)));
}

pTVertexProperty NewVertexProperty() {
  return new TVertexProperty;
}

// n objects with ids from firstId and 2n random edges.
std::unique_ptr<TGraph> ObjectGraph(std::int32_t n, std::int32_t firstId, std::uint64_t seed) {
  auto g = std::make_unique<TGraph>(FreeVertexProperty, FreeEdgeProperty, NewVertexProperty);
  g->AddVertices(n);
  for (std::int32_t i = 0; i < n; ++i) {
    g->GetVertex(i)->Prop->ComponentId = firstId + i;
    g->GetVertex(i)->Prop->ComponentType = 1;
  }
  for (const auto& [i, j] : RandomSimpleEdges(n, 2 * n, seed))
    g->AddEdgeByIndex(i, j);
  return g;
}

// The second graph shares half its objects with the first; the operation works on a fresh
// copy of the first each time.
template <class Operation>
void RunSetOperation(benchmark::State& state, Operation operation) {
  const auto n = std::int32_t(state.range(0));
  const auto first = ObjectGraph(n, 0, kSeed);
  const auto second = ObjectGraph(n, n / 2, kSeed + 1);
  // Untimed once: the first run meets fresh pages (tens of microseconds each on a virtual
  // machine), which the small sizes pay in one of many iterations and 1M in its only one.
  {
    TGraph warm(FreeVertexProperty, FreeEdgeProperty);
    CopyGraph(*first, warm);
    operation(warm, *second);
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto result = std::make_unique<TGraph>(FreeVertexProperty, FreeEdgeProperty);
    CopyGraph(*first, *result);
    state.ResumeTiming();
    operation(*result, *second);
    state.PauseTiming();
    result.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 2 * n);
}

void BM_UnionGraphs(benchmark::State& state) {
  RunSetOperation(state, UnionGraphs);
}

void BM_IntersectGraphs(benchmark::State& state) {
  RunSetOperation(state, IntersectGraphs);
}

BENCHMARK(BM_AllShortestPaths)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FundamentalRingsTriangleChain)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FundamentalRingsRandom)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);
// The networkx comparison's sizes, then two to show the cost per element stays flat.
void SetOperationSizes(benchmark::internal::Benchmark* b) {
  for (int objects : {20000, 40000, 80000, 250000, 1000000})
    b->Arg(objects);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_UnionGraphs)->Apply(SetOperationSizes);
BENCHMARK(BM_IntersectGraphs)->Apply(SetOperationSizes);

}  // namespace
}  // namespace kavrino

BENCHMARK_MAIN();
