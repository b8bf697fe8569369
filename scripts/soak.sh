#!/bin/sh
# Plays every level on the board under the address and undefined-behaviour
# sanitisers: random and greedy players, in real-time frames and in
# fast-forward, with the board invariants checked after every move and the
# hang detector on. Exit 1 on any hang, violation or sanitiser report.
#
#   scripts/soak.sh [SEEDS] [BUILD_DIR]
#
# SEEDS games per level and mode (default 20); BUILD_DIR the sanitiser build
# tree (default build-asan; made when missing, and reused as CI leaves it).
# FW_SOAK_THREADS caps the games played side by side (default: cores, at
# most 6). FW_SOAK_SEED_BASE moves the seeds (default 1).
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SEEDS=${1:-20}
DIR=${2:-$ROOT/build-asan}
CORES=$(nproc 2>/dev/null || echo 2)
[ "$CORES" -gt 6 ] && CORES=6
THREADS=${FW_SOAK_THREADS:-$CORES}
[ "$THREADS" -gt 6 ] && THREADS=6
BASE=${FW_SOAK_SEED_BASE:-1}

if [ ! -f "$DIR/CMakeCache.txt" ]; then
  cmake -S "$ROOT" -B "$DIR" -DFW_SANITIZE=ON -DFW_BENCH=OFF -DFW_UNITY=ON -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS=-O1 >/dev/null
fi
# The bot is a tool; a tree made without tools gets it added.
cmake -S "$ROOT" -B "$DIR" -DFW_TOOLS=ON >/dev/null
cmake --build "$DIR" -j"$CORES" --target fruitweave-bot fw_assets >/dev/null

# Every level that is shipped, as the level list reads them: 1..N without gaps.
N=0
while [ -f "$ROOT/assets/levels/$((N + 1)).json" ]; do N=$((N + 1)); done
[ "$N" -gt 0 ] || { echo "soak: no levels in $ROOT/assets/levels"; exit 1; }

# Levels with a known, not yet mended fault are played apart (see the file).
KNOWN=$(grep -v '^#' "$ROOT/scripts/soak-known-faults.txt" 2>/dev/null | tr -s ' \n' ' ')
CLEAN=""
KNOWN_LIST=""
start_run=1
for l in $(seq 1 "$N"); do
  case " $KNOWN " in
    *" $l "*) KNOWN_LIST="$KNOWN_LIST${KNOWN_LIST:+,}$l"
              [ $start_run -lt $l ] && CLEAN="$CLEAN${CLEAN:+,}$start_run-$((l - 1))"
              start_run=$((l + 1)) ;;
  esac
done
[ $start_run -le "$N" ] && CLEAN="$CLEAN${CLEAN:+,}$start_run-$N"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
[ -f "$ROOT/scripts/lsan.supp" ] && export LSAN_OPTIONS=suppressions="$ROOT/scripts/lsan.supp"
BOT="$DIR/tools/bot/fruitweave-bot"
LOG=$(mktemp)
trap 'rm -f "$LOG"' EXIT
status=0
total=0
for policy in random greedy; do
  for mode in --realtime ""; do
    if [ -n "$mode" ]; then name="$policy real-time"; else name="$policy fast-forward"; fi
    start=$(date +%s)
    if ! "$BOT" --levels "$CLEAN" --seeds "$SEEDS" --seed-base "$BASE" --policy "$policy" --threads "$THREADS" \
      $mode --check >"$LOG" 2>&1; then
      status=1
      grep -E "hang|violation|ERROR|runtime error|FAILED|seed" "$LOG" | head -40
    fi
    line=$(grep -E "games, .* moves in" "$LOG" | tail -1)
    echo "soak: $name: ${line:-no summary (the bot stopped)} ($(( $(date +%s) - start )) s)"
    [ -n "$line" ] || status=1
    total=$((total + (N - $(echo $KNOWN_LIST | tr ',' ' ' | wc -w)) * SEEDS))
  done
done
if [ -n "$KNOWN_LIST" ]; then
  # The known faults: reported, not failed on (a sanitiser report still fails).
  for policy in random greedy; do
    "$BOT" --levels "$KNOWN_LIST" --seeds "$SEEDS" --seed-base "$BASE" --policy "$policy" --threads "$THREADS" \
      --realtime --check >"$LOG" 2>&1 || true
    if grep -qE "runtime error|ERROR: AddressSanitizer|ERROR: LeakSanitizer" "$LOG"; then
      status=1; grep -E "runtime error|ERROR" "$LOG" | head -20
    fi
    echo "soak: known faults, $policy real-time on levels $KNOWN_LIST: $(grep -E "hang\(s\)" "$LOG" | grep -v FAILED | tail -1)"
  done
fi
echo "soak: $total games over levels 1-$N less the known faults, $SEEDS seed(s) from $BASE per level and mode: $([ $status = 0 ] && echo passed || echo FAILED)"
exit $status
