// Knowledge-base speed on the generated base kb_bench (bench/generate-kb.sql): loading a
// result of 3,000 objects and 6,000 interactions into a workspace, the whole query road of a
// command for such a result, network queries of growing depth with their load, and queries of
// growing result. Run with bench/kb-bench.sh, which starts a private server. Counters per
// iteration: server_ms is the time spent waiting for the server (statements and their rows),
// ours_ms the rest of the step (the program's own work).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>

#include "kb/knowledge_source.h"
#include "kb/mysql_data_module.h"
#include "kb/query_steps.h"
#include "model/common_variables.h"
#include "view/run_layout.h"

namespace kavrino {
namespace {

// The shared state every benchmark of this program works in.
TSessionStateScope benchState;

using Clock = std::chrono::steady_clock;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool Connected() {
  static const bool connected = [] {
    static TKnowledgeAccess access;
    Settings().StandAlong = false;
    MySQL().Params = {Env("KAVRINO_DB_HOST"), Env("KAVRINO_DB_PORT"), Env("KAVRINO_DB_USER"),
                      Env("KAVRINO_DB_PASSWORD"), "kb_bench"};
    return !MySQL().Params.Host.empty() && Connect();
  }();
  return connected;
}

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Times one step, splitting it into the server's part and the program's own.
class TSplitTimer {
 public:
  template <class Step>
  void Time(Step step) {
    const auto server = MySQL().Connection().ServerTime();
    const auto start = Clock::now();
    step();
    const auto total = Clock::now() - start;
    const auto waited = MySQL().Connection().ServerTime() - server;
    server_ += Ms(waited);
    ours_ += Ms(total - waited);
  }
  void Report(benchmark::State& state, const std::string& prefix) const {
    const auto avg = benchmark::Counter::kAvgIterations;
    state.counters[prefix + "server_ms"] = benchmark::Counter(server_, avg);
    state.counters[prefix + "ours_ms"] = benchmark::Counter(ours_, avg);
  }

 private:
  double server_ = 0;
  double ours_ = 0;
};

void ReportNetwork(benchmark::State& state, const TWorkSpace& ws) {
  state.counters["vertices"] = ws.Graph ? ws.Graph->VertexCount() : 0;
  state.counters["edges"] = ws.Graph ? ws.Graph->EdgeCount() : 0;
}

void BM_LoadResult3000Objects6000Interactions(benchmark::State& state) {
  if (!Connected()) return state.SkipWithError("no benchmark server: run bench/kb-bench.sh");
  TDbConnection& db = MySQL().Connection();
  MySQL().CreateTempTables();
  db.Execute(
      "INSERT INTO network_components SELECT ComponentId, ComponentType, 1 FROM component "
      "WHERE ComponentId <= 3000 AND ComponentType <> 6");
  db.Execute("INSERT INTO network_components SELECT Id, 6, 10 FROM interaction WHERE Id <= 6000");
  const TQueryOutcome result{TQueryStatus::Done, "bench", {}};
  TSplitTimer timer;
  TWorkSpace ws;
  for (auto _ : state) {
    std::atomic<bool> loading{false};
    timer.Time([&] { RunLoadQuery(ws, result, loading, KbContext()); });
  }
  timer.Report(state, "");
  ReportNetwork(state, ws);
}
BENCHMARK(BM_LoadResult3000Objects6000Interactions)->Unit(benchmark::kMillisecond)->UseRealTime();

// The two steps of a query command, from the query to the installed network, as the program
// runs them (placement on the spiral and the view's fit included): the 3,000 objects that the
// first 6,000 interactions join, as start objects with every filter open.
void BM_QueryRoad3000Objects6000Interactions(benchmark::State& state) {
  if (!Connected()) return state.SkipWithError("no benchmark server: run bench/kb-bench.sh");
  InstallLayoutHooks(WorkSpaceHooks);
  TNetworkQuery q;
  for (std::int32_t id = 1; id <= 3000; ++id)
    q.Components.push_back({id, 1 + id % 3, 0});
  q.TypeFilter = {1, 2, 3};
  q.DatabaseFilter = {6, 7};
  for (std::int32_t t = 1; t <= 12; ++t)
    q.InteractionTypeFilter.push_back(t);
  TSplitTimer query, load, road;
  TWorkSpace ws;
  for (auto _ : state) {
    road.Time([&] {
      TQueryOutcome outcome;
      query.Time([&] { outcome = RunNetworkQuery(q, KbContext()); });
      std::atomic<bool> loading{false};
      load.Time([&] { RunLoadQuery(ws, outcome, loading, KbContext()); });
    });
  }
  query.Report(state, "query_");
  load.Report(state, "load_");
  road.Report(state, "");
  ReportNetwork(state, ws);
  WorkSpaceHooks = {};
}
BENCHMARK(BM_QueryRoad3000Objects6000Interactions)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ten start objects spread over the base, searched to the given depth with every filter open.
void BM_NetworkQueryAndLoad(benchmark::State& state) {
  if (!Connected()) return state.SkipWithError("no benchmark server: run bench/kb-bench.sh");
  TNetworkQuery q;
  for (std::int32_t id = 5000; id <= 95000; id += 10000)
    q.Components.push_back({id, 1 + id % 3, std::int32_t(state.range(0))});
  q.TypeFilter = {1, 2, 3};
  q.DatabaseFilter = {6, 7};
  for (std::int32_t t = 1; t <= 12; ++t)
    q.InteractionTypeFilter.push_back(t);
  TSplitTimer query, load;
  TWorkSpace ws;
  for (auto _ : state) {
    TQueryOutcome outcome;
    query.Time([&] { outcome = RunNetworkQuery(q, KbContext()); });
    std::atomic<bool> loading{false};
    load.Time([&] { RunLoadQuery(ws, outcome, loading, KbContext()); });
  }
  query.Report(state, "query_");
  load.Report(state, "load_");
  ReportNetwork(state, ws);
}
BENCHMARK(BM_NetworkQueryAndLoad)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The query alone for a result of the given number of objects (1..n as start objects, depth 0,
// every filter open): the interactions among them are what the server searches.
void BM_NetworkQueryFoundObjects(benchmark::State& state) {
  if (!Connected()) return state.SkipWithError("no benchmark server: run bench/kb-bench.sh");
  TNetworkQuery q;
  for (std::int32_t id = 1; id <= state.range(0); ++id)
    q.Components.push_back({id, 1 + id % 3, 0});
  q.TypeFilter = {1, 2, 3};
  q.DatabaseFilter = {6, 7};
  for (std::int32_t t = 1; t <= 12; ++t)
    q.InteractionTypeFilter.push_back(t);
  TSplitTimer query;
  for (auto _ : state) {
    TQueryOutcome outcome;
    query.Time([&] { outcome = RunNetworkQuery(q, KbContext()); });
    if (outcome.Status != TQueryStatus::Done) {
      state.SkipWithError(outcome.Message.c_str());
      break;
    }
  }
  query.Report(state, "query_");
}
BENCHMARK(BM_NetworkQueryFoundObjects)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace kavrino

BENCHMARK_MAIN();
