#!/usr/bin/env bash
# Runs the knowledge-base benchmarks: builds bench_kb in build/release, starts a private
# MariaDB server in a temporary folder, fills it with the demo knowledge base and the
# generated one (bench/generate-kb.sql, about a minute), runs the benchmarks and stops the
# server again. Extra arguments go to the benchmark program.
# Usage: bench/kb-bench.sh [--benchmark_filter=...]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKAVRINO_BENCH=ON >/dev/null
cmake --build build/release -j "$(nproc)" --target bench_kb

server=$(mktemp -d "${TMPDIR:-/tmp}/kavrino-bench.XXXXXX")
trap 'scripts/kb-server.sh stop "$server"; rm -rf "$server"' EXIT
echo "Generating the benchmark knowledge base ..."
scripts/kb-server.sh start "$server" --innodb-buffer-pool-size=1G data/demo-kb.sql \
  bench/generate-kb.sql
# shellcheck source=/dev/null
source "$server/env"
build/release/bench/bench_kb --benchmark_counters_tabular=true "$@"
