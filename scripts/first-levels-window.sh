#!/bin/sh
# Plays a newcomer's first thirty levels in a real window under Xvfb
# (docs/app-scripts/first-30.txt: the demo player follows each tutorial's
# hand, then draws long chains) and checks that all thirty are won; with a
# folder given, also shoots the chapter openers 1, 11, 21 and 41 while their
# tutorial shows.
#   scripts/first-levels-window.sh [build dir] [shot folder]
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
SHOTS=${2:-}
GAME="$BUILD/fruitweave"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
XVFB='xvfb-run -a -s "-screen 0 720x1280x24"'
eval "$XVFB" "$GAME" --app --data "$WORK/store" --seed 1 --script "$ROOT/docs/app-scripts/first-30.txt" \
  --screenshot "$WORK/map.png" > "$WORK/run.log" 2>&1
won=$(grep -c '== popup WinPopup' "$WORK/run.log" || true)
echo "first levels in a window: $won of 30 won"
if [ -n "$SHOTS" ]; then
  printf 'settle off\nwait 3.2\n' > "$WORK/tutorial.txt"
  for n in 1 11 21 41; do
    eval "$XVFB" "$GAME" --app --data "$WORK/shot$n" --level "$n" --seed 1 --script "$WORK/tutorial.txt" \
      --screenshot "$SHOTS/tutorial_$n.png" > /dev/null 2>&1
    pngquant --force --ext .png 64 "$SHOTS/tutorial_$n.png"
  done
fi
[ "$won" -eq 30 ]
