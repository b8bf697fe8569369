#!/bin/bash
# Builds the browser game into build-web/site (WebAssembly + WebGL), prints
# the download size of every file, and fails when the whole is over 3 MB
# gzip-compressed.
#   scripts/web.sh            build
#   scripts/web.sh --serve    build, then serve it on http://127.0.0.1:8080/
#   scripts/web.sh --test     build, then play it in headless Chromium at a phone's size
#   scripts/web.sh --bench    build, then time frames of a busy level in headless Chromium
# Exit 3: this machine cannot build the browser game (said on the last line).
set -eu -o pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT="$ROOT/build-web"
MODE="${1:-}"
JOBS=$(nproc 2>/dev/null || echo 2)
export NODE_PATH=/usr/share/nodejs

DEPS=$("$ROOT/scripts/web-deps.sh" | tail -1) || { rc=$?; echo "web: the browser build cannot be made on this machine"; exit $rc; }

# The assets come from a desktop build, whose tools bake the art and sounds.
"$ROOT/scripts/setup.sh"
cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=Release -DFW_UNITY=ON >/dev/null
cmake --build "$ROOT/build" --target fw_assets fw_artbake -j"$JOBS" >/dev/null

# A phone's screen wants the sharp art only; palettes and Ogg keep the download small.
STAGE="$OUT/assets"
rm -rf "$STAGE"; mkdir -p "$STAGE"
cp -rL "$ROOT/build/assets/." "$STAGE/"
rm -f "$STAGE"/art/*@1x.* "$STAGE"/art/README.md "$STAGE"/sounds/README.md "$STAGE"/levels/README.md "$STAGE"/tutorials/README.md
# (pngquant leaves a picture it cannot shrink well as it was)
find "$STAGE" -name '*.png' -print0 | xargs -0 -r -P"$JOBS" -I{} sh -c 'pngquant --force --skip-if-larger --speed 1 --strip --ext .png "$1" || true' _ {}
# Sounds the build made as WAV go as Ogg Vorbis (SDL_mixer's own decoder plays them).
if ls "$STAGE"/sounds/*.wav >/dev/null 2>&1; then
  find "$STAGE/sounds" -name '*.wav' -print0 | xargs -0 -r -P"$JOBS" -I{} sh -c 'oggenc -Q -q 2 -o "${1%.wav}.ogg" "$1" && rm "$1"' _ {}
  sed -i 's/\.wav"/.ogg"/g' "$STAGE/sounds/SoundConfigs.json"
fi

emcmake cmake -S "$ROOT" -B "$OUT/cmake" -DCMAKE_BUILD_TYPE=Release -DFW_WEB_DEPS="$DEPS" -DFW_WEB_ASSETS="$STAGE" >/dev/null
touch "$ROOT/app/main.cpp"  # the packed assets are read at link time: link again
cmake --build "$OUT/cmake" --target fruitweave -j"$JOBS" > "$OUT/build.log" 2>&1 || { tail -40 "$OUT/build.log"; exit 1; }

SITE="$OUT/site"
rm -rf "$SITE"; mkdir -p "$SITE"
cp "$OUT"/cmake/fruitweave.js "$OUT"/cmake/fruitweave.wasm "$OUT"/cmake/fruitweave.data "$SITE/"
cp "$ROOT"/app/web/index.html "$ROOT"/app/web/store.js "$ROOT"/app/web/manifest.webmanifest "$SITE/"
"$ROOT/build/tools/artbake/fw_artbake" --icons "$SITE" >/dev/null
for f in "$SITE"/icon-*.png; do pngquant --force --skip-if-larger --strip --ext .png "$f" || true; done
# The offline copy: every file of the site, under a version made from their contents.
FILES=$(cd "$SITE" && ls | sort)
VERSION=$(cd "$SITE" && cat $FILES | sha256sum | cut -c1-16)
LIST="'./'"; for f in $FILES; do LIST="$LIST, './$f'"; done
sed -e "s|@FW_WEB_VERSION@|$VERSION|" -e "s|@FW_WEB_FILES@|$LIST|" "$ROOT/app/web/sw.js" > "$SITE/sw.js"

total=0
printf "%-28s %10s %10s\n" "file" "bytes" "gzip -9"
for f in $(cd "$SITE" && ls | sort); do
  raw=$(stat -c %s "$SITE/$f"); gz=$(gzip -9c "$SITE/$f" | wc -c); total=$((total + gz))
  printf "%-28s %10d %10d\n" "$f" "$raw" "$gz"
done
printf "%-28s %10s %10d (%.2f MB)\n" "total download" "" "$total" "$(awk -v t="$total" 'BEGIN{print t/1e6}')"
if [ "$total" -gt 3000000 ]; then echo "web: the download is over 3 MB gzip-compressed"; exit 1; fi

case "$MODE" in
  --serve) echo "web: serving on http://127.0.0.1:8080/ (Ctrl-C stops)"; cd "$SITE" && exec python3 -m http.server 8080 --bind 127.0.0.1 ;;
  --test) exec "$ROOT/scripts/web-test.sh" "$SITE" ;;
  --bench) exec "$ROOT/scripts/web-test.sh" "$SITE" --bench ;;
esac
