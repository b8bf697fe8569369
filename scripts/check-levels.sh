#!/bin/sh
# Checks the shipped levels: every level and tutorial file (the file rules,
# a move on each start board, collectibles that can come down, goals the
# board can give, tutorial chains), then plays every tenth level on 20
# seeds with the casual and the greedy bots, the board invariants checked
# after every move. About a minute on two cores.
#   scripts/check-levels.sh [build dir]      JOBS=N sets the threads
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
"$BUILD/fruitweave" --check-levels
LAST=$(ls "$ROOT/assets/levels" | sed -n 's/^\([0-9]*\)\.json$/\1/p' | sort -n | tail -1)
LEVELS=$(seq -s, 10 10 "$LAST")
for policy in casual greedy; do
  "$BUILD/tools/bot/fruitweave-bot" --levels "$LEVELS" --seeds 20 --policy "$policy" --threads "$JOBS" --check \
    | tail -n 1
done
echo "levels checked: every file, and every tenth level played on 20 seeds by two bots"
