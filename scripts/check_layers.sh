#!/bin/sh
# Fails when a source file includes from a folder that depends on it.
#   engine  knows nothing of the game
#   game:   model <- services <- meta <- board <- goals, powerups <- level, screens
# goals and powerups do not include each other; level and screens form the
# top layer together (the game screen is one of the screens, and the home
# and map screens start levels).
ROOT=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$ROOT" || exit 2

rank() {
  case $1 in
    model) echo 0 ;;
    services) echo 1 ;;
    meta) echo 2 ;;
    board) echo 3 ;;
    goals | powerups) echo 4 ;;
    level | screens) echo 5 ;;
    *) echo "" ;;
  esac
}

bad=0
for f in $(find src/engine -name '*.h' -o -name '*.cpp' -o -name '*.c' | sort); do
  if grep -n '#include "game/' "$f" >/dev/null; then
    grep -n '#include "game/' "$f" | sed "s|^|$f:|; s|\$|   (the engine knows nothing of the game)|"
    bad=1
  fi
done

for dir in src/game/*/; do
  from=$(basename "$dir")
  rf=$(rank "$from")
  if [ -z "$rf" ]; then
    echo "src/game/$from: a folder with no place in the layers (add it to scripts/check_layers.sh)"
    bad=1
    continue
  fi
  for f in $(find "$dir" -name '*.h' -o -name '*.cpp' | sort); do
    grep -n '#include "game/[a-z]*/' "$f" | while IFS= read -r line; do
      to=$(echo "$line" | sed 's|.*#include "game/\([a-z]*\)/.*|\1|')
      [ "$to" = "$from" ] && continue
      rt=$(rank "$to")
      ok=0
      if [ -n "$rt" ] && [ "$rt" -lt "$rf" ]; then ok=1; fi
      if [ "$rt" = 5 ] && [ "$rf" = 5 ]; then ok=1; fi
      if [ $ok = 0 ]; then echo "$f:$line   ($from may not include from $to)"; fi
    done
  done
done > /tmp/check_layers.$$ 2>&1
if [ -s /tmp/check_layers.$$ ]; then
  cat /tmp/check_layers.$$
  bad=1
fi
rm -f /tmp/check_layers.$$
if [ $bad = 0 ]; then echo "layers: every include goes down"; fi
exit $bad
