#!/bin/sh
# Sets up, builds and starts the game. Without a display it plays a short
# headless demo and prints what happened.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/scripts/setup.sh"
"$ROOT/scripts/build.sh" "$ROOT/build" -DCMAKE_BUILD_TYPE=Release -DFW_UNITY=ON
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
  exec "$ROOT/build/fruitweave" "$@"
fi
echo "no display found: running the headless demo"
exec "$ROOT/build/fruitweave" --headless --demo "$@"
