#!/bin/sh
# Sets up, builds and runs every test: once in a normal build and once
# under the address and undefined-behaviour sanitisers.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/scripts/setup.sh"
JOBS=$(nproc 2>/dev/null || echo 2)
"$ROOT/scripts/build.sh" "$ROOT/build"
(cd "$ROOT/build" && ctest --output-on-failure -j"$JOBS")
"$ROOT/scripts/build.sh" "$ROOT/build-asan" -DFW_SANITIZE=ON -DFW_BENCH=OFF
(cd "$ROOT/build-asan" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$JOBS")
echo "all tests passed (normal and sanitiser builds)"
