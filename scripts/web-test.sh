#!/bin/bash
# Plays the browser game in headless Chromium at a phone's size (see
# tests/web/phone_test.mjs):  scripts/web-test.sh SITE_DIR [--bench]
# Chromium comes from Debian and playwright-core from npm, kept in the cache
# beside the browser build's libraries; no browser is ever downloaded.
set -eu -o pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SITE=$1; MODE=${2:-}
PW_VERSION=1.66.1
NODE_DIR="${FW_WEB_CACHE:-$HOME/.cache/fruitweave-web}/node-playwright-$PW_VERSION"
if [ ! -f "$NODE_DIR/node_modules/playwright-core/package.json" ]; then
  mkdir -p "$NODE_DIR"
  (cd "$NODE_DIR" && npm install --silent --no-audit --no-fund --prefix "$NODE_DIR" "playwright-core@$PW_VERSION" >/dev/null) \
    || { echo "web test: cannot install playwright-core"; exit 3; }
fi
CHROMIUM=${CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
[ -n "$CHROMIUM" ] || { echo "web test: no chromium on PATH"; exit 3; }
PORT=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$PORT" --bind 127.0.0.1 --directory "$SITE" >/dev/null 2>&1 &
SERVER=$!
trap 'kill $SERVER 2>/dev/null' EXIT
for _ in $(seq 50); do python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$PORT/')" 2>/dev/null && break; sleep 0.1; done
SHOTS="$ROOT/build-web/shots"; mkdir -p "$SHOTS"
if [ "$MODE" = --bench ]; then
  NODE_PATH="$NODE_DIR/node_modules" node "$ROOT/bench/web_frames.mjs" "http://127.0.0.1:$PORT/" "$CHROMIUM"
else
  NODE_PATH="$NODE_DIR/node_modules" node "$ROOT/tests/web/phone_test.mjs" "http://127.0.0.1:$PORT/" "$CHROMIUM" "$SHOTS"
fi
