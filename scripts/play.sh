#!/bin/sh
# Sets up, builds the game (only what playing needs: the game and its
# assets, not the tests or benchmarks) and starts it. The build's output
# goes to build/play-build.log; the terminal shows one progress line, and
# the log's end if a step fails. Without a display it plays a short
# headless demo and prints what happened.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/scripts/setup.sh"
JOBS=$(nproc 2>/dev/null || echo 2)
DIR="$ROOT/build"
LOG="$DIR/play-build.log"
mkdir -p "$DIR"
# The same tree and options as scripts/test.sh, so the two share one build.
if ! cmake -S "$ROOT" -B "$DIR" -DCMAKE_BUILD_TYPE=Release -DFW_UNITY=ON >"$LOG" 2>&1; then
  tail -n 30 "$LOG"
  echo "configuring failed; the whole log is in $LOG"
  exit 1
fi
STATUS="$DIR/play-build.status"
rm -f "$STATUS"
{
  cmake --build "$DIR" --target fruitweave -j"$JOBS" 2>&1 || echo failed >"$STATUS"
} | tee -a "$LOG" | while IFS= read -r line; do
  # "[ 42%] Building ..." lines carry the progress.
  case "$line" in
    "["*"%]"*) pct=${line#\[}; pct=${pct%%\]*}; printf '\rbuilding the game: %s ' "$pct" ;;
  esac
done
if [ -e "$STATUS" ]; then
  printf '\n'
  tail -n 30 "$LOG"
  echo "the build failed; the whole log is in $LOG"
  exit 1
fi
printf '\rbuilding the game: done  \n'
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
  exec "$DIR/fruitweave" "$@"
fi
echo "no display found: running the headless demo"
exec "$DIR/fruitweave" --headless --demo "$@"
