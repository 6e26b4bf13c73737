// The main of the benchmarks that run on a widget set: the backend named at build time, or
// the headless one.
#include <benchmark/benchmark.h>

#include "ui/application.h"
#ifdef KAVRINO_BENCH_BACKEND_HEADER
#include KAVRINO_BENCH_BACKEND_HEADER
#endif

int main(int argc, char** argv) {
#ifdef KAVRINO_BENCH_BACKEND
  kavrino::ui::Application().Initialize(kavrino::ui::KAVRINO_BENCH_BACKEND(argc, argv));
#endif
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  kavrino::ui::Application().Shutdown();
  return 0;
}
