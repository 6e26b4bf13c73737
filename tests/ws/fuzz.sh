#!/usr/bin/env bash
# Builds the web-service answer fuzzer with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz-ws and runs it with the format's dictionary.
# Usage: tests/ws/fuzz.sh [seconds, default 600] [extra libFuzzer arguments]
# Findings land in build/fuzz-ws/findings, the growing corpus in build/fuzz-ws/corpus.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}
shift || true

CC=clang CXX=clang++ cmake -S . -B build/fuzz-ws -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKAVRINO_SANITIZE="fuzzer-no-link;address;undefined" -DKAVRINO_WS_FUZZ=ON >/dev/null
cmake --build build/fuzz-ws -j "$(nproc)" --target ws_answer_fuzz

mkdir -p build/fuzz-ws/corpus build/fuzz-ws/findings
build/fuzz-ws/tests/ws/ws_answer_fuzz -dict=tests/ws/fuzz/ws.dict -max_total_time="$seconds" \
  -max_len=16384 -artifact_prefix=build/fuzz-ws/findings/ -print_final_stats=1 "$@" \
  build/fuzz-ws/corpus tests/ws/fuzz/seeds
