#!/usr/bin/env bash
# Builds a web-service fuzzer with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz-ws and runs it with its dictionary: the answer
# decoder by default, with --http the HTTP answers as a loopback server writes them.
# Usage: tests/ws/fuzz.sh [--http] [seconds, default 600] [extra libFuzzer arguments]
# Findings land in build/fuzz-ws/findings (http-findings), the growing corpus in
# build/fuzz-ws/corpus (http-corpus).
set -euo pipefail
cd "$(dirname "$0")/../.."
target=ws_answer_fuzz dict=ws.dict seeds=seeds prefix=
if [[ ${1:-} == --http ]]; then
  target=ws_http_fuzz dict=http.dict seeds=http-seeds prefix=http-
  shift
fi
seconds=${1:-600}
shift || true

CC=clang CXX=clang++ cmake -S . -B build/fuzz-ws -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKAVRINO_SANITIZE="fuzzer-no-link;address;undefined" -DKAVRINO_WS_FUZZ=ON >/dev/null
cmake --build build/fuzz-ws -j "$(nproc)" --target "$target"

out=build/fuzz-ws
mkdir -p "$out/${prefix}corpus" "$out/${prefix}findings"
"$out/tests/ws/$target" -dict="tests/ws/fuzz/$dict" -max_total_time="$seconds" \
  -max_len=16384 -artifact_prefix="$out/${prefix}findings/" -print_final_stats=1 "$@" \
  "$out/${prefix}corpus" "tests/ws/fuzz/$seeds"
