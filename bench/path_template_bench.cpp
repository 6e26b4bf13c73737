// Opening pathway templates whose first slot holds many rows: object rows (a row whose id and
// type an earlier row has is dropped) and organism rows (kept sorted and without duplicates),
// in shuffled order. The rows read per second must stay flat as the rows grow; the largest
// files are near the size the reader allows.
//
// Run: build/release/bench/bench_path_template
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "dialogs/pathway/path_template_file.h"

namespace kavrino {
namespace {

// The lists stay empty: these files hold no checks.
TSlotListFiller Filler() {
  return {[](TObjectSlotChoices&) {}, [](TInteractionSlotChoices&) {}};
}

// Row k in a shuffled order, so that sorted containers get no help from the file's order.
std::vector<int> Shuffled(int rows) {
  std::vector<int> order(std::size_t(rows), 0);
  for (int k = 0; k < rows; ++k)
    order[std::size_t(k)] = k;
  std::shuffle(order.begin(), order.end(), std::mt19937(7));
  return order;
}

TPathTemplate ObjectRows(int rows) {
  TPathTemplate path;
  TObjectSlotChoices& slot = path.Objects.front();
  // Short texts besides the ids, so that 150,000 rows stay within the reader's limit.
  for (int k : Shuffled(rows))
    slot.Objects.push_back({"P", "", "", "", std::to_string(k), "1", ""});
  return path;
}

TPathTemplate OrganismRows(int rows) {
  TPathTemplate path;
  TObjectSlotChoices& slot = path.Objects.front();
  for (int k : Shuffled(rows))
    slot.Organisms.push_back({"Organism " + std::to_string(k), std::to_string(k)});
  return path;
}

// Writes the template into a fresh temporary file and removes it when done.
class TemplateFile {
 public:
  explicit TemplateFile(const TPathTemplate& path)
      : name_(std::filesystem::temp_directory_path() /
              ("bench_path_template_" + std::to_string(getpid()) + ".zelp")) {
    WritePathTemplate(path, name_);
  }
  ~TemplateFile() { std::filesystem::remove(name_); }
  TemplateFile(const TemplateFile&) = delete;
  TemplateFile& operator=(const TemplateFile&) = delete;
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

void Read(benchmark::State& state, TPathTemplate (*make)(int)) {
  const int rows = int(state.range(0));
  const TemplateFile file(make(rows));
  const auto bytes = std::filesystem::file_size(file.Name());
  if (bytes > kMaxPathTemplateFileSize) {
    state.SkipWithError("the file is larger than the reader allows");
    return;
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(ReadPathTemplate(file.Name(), Filler()));
  state.counters["MB"] = double(bytes) / 1e6;
  state.counters["rows_per_s"] =
      benchmark::Counter(double(rows), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ReadObjectRows(benchmark::State& state) {
  Read(state, ObjectRows);
}
void BM_ReadOrganismRows(benchmark::State& state) {
  Read(state, OrganismRows);
}

BENCHMARK(BM_ReadObjectRows)->Arg(10000)->Arg(50000)->Arg(150000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOrganismRows)->Arg(10000)->Arg(50000)->Arg(150000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrino

BENCHMARK_MAIN();
