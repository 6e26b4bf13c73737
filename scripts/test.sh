#!/usr/bin/env bash
# Builds Kavrino and runs every test: all labels under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the threaded tests again under ThreadSanitizer.
# Usage: scripts/test.sh [extra ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

jobs=$(nproc)
# The gui tests preload a library ahead of the sanitizer's runtime (tests/CMakeLists.txt).
# The runtime's record of dynamically allocated thread-local blocks can hold a block that is
# gone (seen in the programs that load the GL driver, about one run in twelve under load), and
# LeakSanitizer's scan at exit then crashes reading it ("Tracer caught signal 11", with a
# "DTLS" block at a small address in its log_threads output): the scan leaves those blocks out.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:verify_asan_link_order=0:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
# A few libraries keep memory of their own until the process ends (scripts/lsan.supp).
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0

# A compiler cache in the user's cache folder (ccache's own default) makes a later run on the
# same machine compile only what changed. Clones in other folders share it; the debug
# information may then name the folder of an earlier clone. The precompiled headers need the
# sloppiness. Clang compiles the sanitized debug builds in half the time GCC takes, and lld
# links the large test programs in a third of the time.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

configure() {  # <build dir> <sanitizers>
  cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=Debug -DKAVRINO_SANITIZE="$2" -DKAVRINO_WERROR=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld \
    -DCMAKE_MODULE_LINKER_FLAGS=-fuse-ld=lld >/dev/null
}

# The db tests use a private MariaDB server with the fixture and demo knowledge bases; its global
# sql_mode is the hostile one the program's sessions must override.
kbserver=$(mktemp -d "${TMPDIR:-/tmp}/kavrino-kb.XXXXXX")
cleanup() {
  scripts/kb-server.sh stop "$kbserver"
  rm -rf "$kbserver"
}
trap cleanup EXIT
scripts/kb-server.sh start "$kbserver" --sql-mode=NO_BACKSLASH_ESCAPES,ONLY_FULL_GROUP_BY \
  --character-set-server=latin1 tests/data/kb-fixture.sql data/demo-kb.sql
# shellcheck source=/dev/null
source "$kbserver/env"

configure build/asan "address;undefined"
cmake --build build/asan -j "$jobs"
# Every test process makes a home of its own (tests/support/private_home.h). The gui tests
# open real windows on private X servers (one shared by the tests that draw or start the
# programs, one of its own for each process of the tests driven as a user would). Mesa keeps
# no shader cache and rasterises on the drawing thread: threads of the driver still running at
# exit would crash LeakSanitizer's final scan. The shared server does not reset when its last
# client leaves, which would refuse the off-screen drawing tests' next connection. A test that
# fails once is a failure: nothing is run again.
MESA_SHADER_CACHE_DISABLE=true LP_NUM_THREADS=0 \
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
  ctest --test-dir build/asan --output-on-failure -j "$jobs" "$@"

configure build/tsan thread
cmake --build build/tsan -j "$jobs" --target threaded_tests
ctest --test-dir build/tsan --output-on-failure -j "$jobs" -L threads "$@"
