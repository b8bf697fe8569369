#!/bin/sh
# Sets up, builds and runs every test: once in a normal build and once
# under the address and undefined-behaviour sanitisers.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/scripts/setup.sh"
JOBS=$(nproc 2>/dev/null || echo 2)
"$ROOT/scripts/build.sh" "$ROOT/build" -DCMAKE_BUILD_TYPE=Release -DFW_UNITY=ON -DFW_WERROR=ON
(cd "$ROOT/build" && ctest --output-on-failure -j"$JOBS")
JOBS=$JOBS "$ROOT/scripts/check-levels.sh" "$ROOT/build"
# The browser game: built with emscripten, then played by touch at a phone's
# size in headless Chromium. Skipped (saying so) only where the machine cannot
# build it at all.
rc=0
"$ROOT/scripts/web.sh" --test || rc=$?
if [ "$rc" -eq 3 ]; then echo "web: SKIPPED - this machine cannot build the browser game (see above)";
elif [ "$rc" -ne 0 ]; then echo "web: the browser game failed"; exit 1; fi
# The sanitiser pass checks the game and its tests; tools are built once
# above. Unoptimised, it compiles in about half the time and the tests stay quick.
"$ROOT/scripts/build.sh" "$ROOT/build-asan" -DFW_SANITIZE=ON -DFW_BENCH=OFF -DFW_TOOLS=OFF -DFW_UNITY=ON -DFW_WERROR=ON \
  -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-O0
# Leaks are errors (scripts/lsan.supp names what is excused), except in the
# tests that open a GL window, in the test process or in the game they start:
# the GL driver is unloaded before the check, so its allocations cannot be
# told apart (see lsan.supp).
FW_LEAKS_OFF='^(GlRendererTest|WindowEventsTest|Screenshot|WindowPlay|WindowMouse|WindowReplay|WindowSound|AssetFailure|EconomyWindow|LevelWindow|MapWindow)\.'
(cd "$ROOT/build-asan" && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$ROOT/scripts/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$JOBS" -E "$FW_LEAKS_OFF")
(cd "$ROOT/build-asan" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j"$JOBS" -R "$FW_LEAKS_OFF")
# One game per level and player (random, greedy; real time, fast-forward) in
# the sanitiser tree; scripts/soak.sh SEEDS is the long run.
FW_SOAK_THREADS=$JOBS "$ROOT/scripts/soak.sh" 1 "$ROOT/build-asan"
# Each libFuzzer target for a short fixed time; scripts/fuzz.sh SECONDS is the long run.
"$ROOT/scripts/fuzz.sh" 12
echo "all tests passed (normal, browser and sanitiser builds, soak, fuzz)"
