#!/bin/sh
# Plays a newcomer's first levels in a real window under Xvfb, one level a
# run on one store, as the demo player (it follows a tutorial's hand, then
# draws long chains), and shoots the chapter openers while their tutorial
# shows.
#   scripts/first-levels-window.sh [build dir] [levels, default 30] [shot dir]
# Prints one line a level; exit 1 when a level is not won within three tries.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
COUNT=${2:-30}
SHOTS=${3:-}
GAME="$BUILD/fruitweave"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
printf 'autoplay\n' > "$WORK/play.txt"
printf 'settle off\nwait 3.2\n' > "$WORK/tutorial.txt"
failed=0
for n in $(seq 1 "$COUNT"); do
  if [ -n "$SHOTS" ] && [ -f "$ROOT/assets/tutorials/$n.json" ]; then
    xvfb-run -a -s "-screen 0 720x1280x24" "$GAME" --app --data "$WORK/shot" --level "$n" --seed 1 \
      --script "$WORK/tutorial.txt" --screenshot "$SHOTS/tutorial_$n.png" > "$WORK/shot.log" 2>&1 || true
  fi
  won=""
  for seed in 1 2 3; do
    xvfb-run -a -s "-screen 0 720x1280x24" "$GAME" --app --data "$WORK/store" --level "$n" --seed "$seed" \
      --script "$WORK/play.txt" --screenshot "$WORK/last.png" > "$WORK/run.log" 2>&1 || true
    if grep -q "WinPopup" "$WORK/run.log"; then
      won=$seed
      break
    fi
  done
  if [ -n "$won" ]; then
    echo "level $n: won in a window (seed $won): $(grep -o 'WinPopup[^,]*, stars [0-9]' "$WORK/run.log" | tail -1)"
  else
    echo "level $n: NOT won in three tries"
    failed=1
  fi
done
exit $failed
