#!/bin/sh
# The generator gives the same files whatever the thread count: a few
# levels (a tutorial opener, a cover level, a late mix) made on one thread
# and on three, with few games, must match byte for byte.
set -e
GEN=$1
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
for t in 1 3; do
  mkdir -p "$OUT/$t"
  "$GEN" --root "$OUT/$t" --threads $t --levels 1,41,316,590 --calibration 20 --measure 10 --lookahead-seeds 20 > "$OUT/$t.log"
done
diff -r "$OUT/1/assets" "$OUT/3/assets"
diff "$OUT/1/docs/levels.md" "$OUT/3/docs/levels.md"
echo "same bytes on 1 and 3 threads"
