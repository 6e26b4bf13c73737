// Speed of the force layouts: one iteration of "Spring" and of "Slow" at growing sizes with
// the workers forced (where more of them stop paying sets TForceRun::kPairsPerWorker), and
// whole layouts of 34 and 1,000 objects on 1 to 8 CPUs, with the workers the layouts choose
// (the "workers" counter). Each runs on an idle machine (load:0) and on a loaded one (load:1:
// a busy loop for every CPU the process may use). The graphs are n objects joined by 2n
// random edges; `--write-edges <folder>` writes their edge lists (edges_<n>.txt, one "i j"
// pair a line) for bench/igraph_fr.py and exits.
// Run: build/release/bench/bench_layout --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "model/common_variables.h"
#include "model/graph.h"
#include "view/force/force_run.h"
#include "view/force/layout_threads.h"
#include "view/placement.h"
#include "view/slow_layout.h"
#include "view/spring_layout.h"

namespace kavrino {
namespace {

// The shared state every benchmark of this program works in.
TSessionStateScope benchState;

constexpr std::int32_t kSizes[] = {1000, 3000, 10000};

using EdgeEnds = std::vector<std::pair<std::int32_t, std::int32_t>>;

EdgeEnds BenchEdges(std::int32_t n) {
  std::mt19937 random{std::uint32_t(n)};
  std::uniform_int_distribution<std::int32_t> pick(0, n - 1);
  EdgeEnds ends;
  while (std::int32_t(ends.size()) < 2 * n) {
    const std::int32_t i = pick(random), j = pick(random);
    if (i != j) ends.emplace_back(i, j);
  }
  return ends;
}

// n objects at random places within 500 of the origin, joined by the bench edges.
std::unique_ptr<TGraph> BenchGraph(std::int32_t n) {
  auto g = std::make_unique<TGraph>(&FreeVertexProperty, &FreeEdgeProperty);
  std::mt19937 random(1);
  std::uniform_real_distribution<double> place(-500, 500);
  for (std::int32_t i = 0; i < n; ++i) {
    const TVertex v = g->AddVertex();
    v->Prop = new TVertexProperty;
    v->Prop->ComponentType = 1;
    v->Prop->X = place(random);
    v->Prop->Y = place(random);
  }
  for (const auto& [i, j] : BenchEdges(n))
    g->AddEdgeByIndex(i, j)->Prop = new TEdgeProperty;
  return g;
}

// Every object moves; links along the graph's edges (for Spring each pair of linked objects
// once, as the object links of an interaction-free graph are).
TForceBodies BenchBodies(TGraph& g, TForceLaw law) {
  TForceBodies bodies;
  bodies.Law = law;
  for (std::int32_t i = 0; i < g.VertexCount(); ++i)
    bodies.Add(g.GetVertex(i)->Prop, false);
  bodies.Moving = bodies.Acting;
  for (std::int32_t i = 0; i < g.VertexCount(); ++i) {
    for (const TIncident& entry : g.GetVertex(i)->Incidents)
      bodies.Links.push_back(entry.Vertex->Index);
    bodies.EndLinks();
  }
  return bodies;
}

// Busy loops on every CPU the process may use, from construction to destruction, when on.
class BusyLoad {
 public:
  explicit BusyLoad(bool on) {
    for (std::uint16_t c = 0; on && c < AvailableCpus(); ++c)
      loops_.emplace_back([this] {
        while (!stop_.load(std::memory_order_relaxed)) {
        }
      });
  }
  ~BusyLoad() {
    stop_ = true;
    for (std::thread& loop : loops_)
      loop.join();
  }
  BusyLoad(const BusyLoad&) = delete;
  BusyLoad& operator=(const BusyLoad&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> loops_;
};

void Iteration(benchmark::State& state, TForceLaw law) {
  const auto n = std::int32_t(state.range(0));
  const auto threads = std::uint16_t(state.range(1));
  const auto g = BenchGraph(n);
  TForceBodies bodies = BenchBodies(*g, law);
  TForceRun run(bodies, TForceParams{}, threads, 1);
  const BusyLoad load(state.range(2) != 0);
  for (auto _ : state)
    run.Step();
  const double pairs = double(n) * double(n - 1);
  state.counters["pair"] = benchmark::Counter(
      pairs, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SpringIteration(benchmark::State& state) {
  Iteration(state, TForceLaw::Spring);
}
void BM_SlowIteration(benchmark::State& state) {
  Iteration(state, TForceLaw::Slow);
}

// From the start spiral to convergence (or 1000 iterations).
void WholeLayout(benchmark::State& state, decltype(&RunSpringLayout) layout) {
  const auto n = std::int32_t(state.range(0));
  const auto threads = std::uint8_t(state.range(1));
  const auto g = BenchGraph(n);
  const BusyLoad load(state.range(2) != 0);
  for (auto _ : state) {
    PlaceOnSpiral(0, g->VertexCount() - 1, g.get(), LayoutCancelled());
    layout(g.get(), nullptr, 0, 0, threads);
  }
  // As in the layouts, where every object moves; the law does not change the count.
  const TForceBodies bodies = BenchBodies(*g, TForceLaw::Spring);
  state.counters["workers"] = UsefulWorkers(bodies, threads, AvailableCpus());
}

void BM_SpringLayout(benchmark::State& state) {
  WholeLayout(state, &RunSpringLayout);
}
void BM_SlowLayout(benchmark::State& state) {
  WholeLayout(state, &RunSlowLayout);
}

void Threads(benchmark::internal::Benchmark* b, std::initializer_list<std::int32_t> sizes) {
  for (std::int32_t load : {0, 1}) {
    for (std::int32_t n : sizes) {
      for (std::int32_t threads : {1, 2, 4, 8})
        b->Args({n, threads, load});
    }
  }
  b->ArgNames({"n", "threads", "load"})->UseRealTime()->Unit(benchmark::kMillisecond);
}

void SizesAndThreads(benchmark::internal::Benchmark* b) {
  Threads(b, {kSizes[0], kSizes[1], kSizes[2]});
}
void WholeSizesAndThreads(benchmark::internal::Benchmark* b) {
  Threads(b, {34, 1000});
}

BENCHMARK(BM_SpringIteration)->Apply(SizesAndThreads);
BENCHMARK(BM_SlowIteration)->Apply(SizesAndThreads);
BENCHMARK(BM_SpringLayout)->Apply(WholeSizesAndThreads);
BENCHMARK(BM_SlowLayout)->Apply(WholeSizesAndThreads);

int WriteEdges(const std::string& folder) {
  for (std::int32_t n : kSizes) {
    const std::string name = folder + "/edges_" + std::to_string(n) + ".txt";
    std::ofstream out(name);
    for (const auto& [i, j] : BenchEdges(n))
      out << i << ' ' << j << '\n';
    if (!out) {
      std::cerr << "Cannot write " << name << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace
}  // namespace kavrino

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--write-edges") == 0) return kavrino::WriteEdges(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
