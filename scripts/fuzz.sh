#!/bin/sh
# Runs every libFuzzer target for SECONDS each (default 600) with address and
# undefined-behaviour sanitisers, from a seed corpus made of the shipped
# files and the committed fault entries of fuzz/corpus. Exit 1 on a crash,
# leak, hang or sanitiser report; its input is kept in the work folder.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (targets: level tuning script network)
#
# FW_FUZZ_BUILD names the build tree (default build-fuzz), FW_FUZZ_WORK the
# folder for corpora and crash inputs (default a new temporary folder).
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SECONDS_EACH=${1:-600}
[ $# -gt 0 ] && shift
TARGETS=${*:-level tuning script network}
DIR=${FW_FUZZ_BUILD:-$ROOT/build-fuzz}
JOBS=$(nproc 2>/dev/null || echo 2)
[ "$JOBS" -gt 6 ] && JOBS=6

# Debian's clang with its fuzzer runtime.
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  SUDO=$([ "$(id -u)" = 0 ] || echo sudo)
  $SUDO apt-get update -q || true
  $SUDO apt-get install -y -q --no-install-recommends clang libclang-rt-dev || \
    $SUDO apt-get install -y -q --no-install-recommends clang-14 libclang-rt-14-dev
fi
CXX_BIN=$(command -v clang++ || command -v clang++-14)
C_BIN=$(command -v clang || command -v clang-14)

if [ ! -f "$DIR/CMakeCache.txt" ]; then
  cmake -S "$ROOT" -B "$DIR" -DCMAKE_CXX_COMPILER="$CXX_BIN" -DCMAKE_C_COMPILER="$C_BIN" -DFW_FUZZ=ON \
    -DFW_BENCH=OFF -DFW_TOOLS=OFF -DFW_UNITY=ON -DFW_WERROR=OFF -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-O1 >/dev/null
fi
set --
for t in $TARGETS; do set -- "$@" "fuzz_$t"; done
# The short games of the level target read the tuning and sound tables: the
# normal build's assets when there are some, else this tree's own.
export FRUITWEAVE_ASSETS=${FRUITWEAVE_ASSETS:-$ROOT/build/assets}
if [ ! -d "$FRUITWEAVE_ASSETS/levels" ]; then
  set -- "$@" fw_assets
  FRUITWEAVE_ASSETS=$DIR/assets
fi
cmake --build "$DIR" -j"$JOBS" --target "$@" >/dev/null

WORK=${FW_FUZZ_WORK:-$(mktemp -d)}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for t in $TARGETS; do
  corpus="$WORK/$t"
  mkdir -p "$corpus"
  cp "$ROOT/fuzz/corpus/$t/"* "$corpus/" 2>/dev/null || true
  # Seeds from what ships.
  case $t in
    level) cp "$ROOT"/assets/levels/*.json "$corpus/" ;;
    tuning) cp "$ROOT"/assets/config/*.json "$corpus/" ;;
  esac
  log="$WORK/$t.log"
  if (cd "$WORK" && "$DIR/fuzz/fuzz_$t" -max_total_time="$SECONDS_EACH" -timeout=20 -rss_limit_mb=2048 \
      -max_len=65536 -artifact_prefix="$WORK/$t-" "$corpus" >"$log" 2>&1); then
    runs=$(grep -Eo "Done [0-9]+ runs" "$log" | tail -1)
    echo "fuzz: $t: ${runs:-done} in $SECONDS_EACH s, no crash"
  else
    status=1
    echo "fuzz: $t: FAILED (inputs kept as $WORK/$t-*)"
    grep -E "ERROR|SUMMARY|runtime error|==[0-9]+==|deadly|Test unit" "$log" | head -20
  fi
done
[ -n "$FW_FUZZ_WORK" ] || [ $status != 0 ] || rm -rf "$WORK"
exit $status
