#!/usr/bin/env bash
# Builds the native-reader fuzzer with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz and runs it with the format's dictionary.
# Usage: tests/fuzz/run.sh [seconds, default 600] [extra libFuzzer arguments]
# Findings land in build/fuzz/findings; the growing corpus in build/fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}
shift || true

CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKAVRINO_FUZZ=ON -DKAVRINO_SANITIZE="address;undefined" -DBUILD_TESTING=OFF >/dev/null
cmake --build build/fuzz -j "$(nproc)" --target zel_reader_fuzz

mkdir -p build/fuzz/corpus build/fuzz/findings
build/fuzz/tests/fuzz/zel_reader_fuzz -dict=tests/fuzz/zel.dict -max_total_time="$seconds" \
  -max_len=65536 -artifact_prefix=build/fuzz/findings/ -print_final_stats=1 "$@" \
  build/fuzz/corpus tests/fuzz/seeds
