#!/usr/bin/env bash
# Builds Kavrino and runs every test: all labels under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the threaded tests again under ThreadSanitizer.
# Usage: scripts/test.sh [extra ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

configure() {  # <build dir> <sanitizers>
  cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=Debug -DKAVRINO_SANITIZE="$2" >/dev/null
}

# The db tests use a private MariaDB server with the fixture and demo knowledge bases; its global
# sql_mode is the hostile one the program's sessions must override.
kbserver=$(mktemp -d "${TMPDIR:-/tmp}/kavrino-kb.XXXXXX")
trap 'scripts/kb-server.sh stop "$kbserver"; rm -rf "$kbserver"' EXIT
scripts/kb-server.sh start "$kbserver" --sql-mode=NO_BACKSLASH_ESCAPES,ONLY_FULL_GROUP_BY \
  --character-set-server=latin1 tests/data/kb-fixture.sql data/demo-kb.sql
# shellcheck source=/dev/null
source "$kbserver/env"

configure build/asan "address;undefined"
cmake --build build/asan -j "$jobs"
ctest --test-dir build/asan --output-on-failure -j "$jobs" "$@"

configure build/tsan thread
cmake --build build/tsan -j "$jobs" --target threaded_tests
# Only the threaded test programs are built here; skip the placeholders of the others.
ctest --test-dir build/tsan --output-on-failure -j "$jobs" -E '_NOT_BUILT$' "$@"
