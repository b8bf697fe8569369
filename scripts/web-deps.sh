#!/bin/bash
# Installs what the browser build needs and builds its libraries once per machine:
# Debian's emscripten, and SDL2, SDL2_mixer and an SQLite amalgamation compiled
# from Debian's own source packages (emscripten's ports would download).
# The result is cached in ~/.cache/fruitweave-web/emscripten-<version>.
# Exit 3: this machine cannot build the browser target (no emscripten or no
# source packages to be had); any other failure is an error.
set -eu
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
PKGS="emscripten node-acorn tcl dpkg-dev pngquant vorbis-tools chromium"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "web-deps: installing$missing" >&2
  $SUDO apt-get update -q >/dev/null || true
  $SUDO apt-get install -y -q --no-install-recommends $missing >/dev/null || { echo "web-deps: cannot install$missing" >&2; exit 3; }
fi
command -v emcc >/dev/null || { echo "web-deps: no emcc" >&2; exit 3; }
export NODE_PATH=/usr/share/nodejs
EMVER=$(emcc --version 2>/dev/null | head -1 | sed -E 's/.* ([0-9]+\.[0-9]+\.[0-9]+).*/\1/')
CACHE="${FW_WEB_CACHE:-$HOME/.cache/fruitweave-web}/emscripten-$EMVER"
if [ -f "$CACHE/.done" ]; then echo "$CACHE"; exit 0; fi
mkdir -p "$CACHE/src" "$CACHE/prefix"

# Source packages need a deb-src entry: one is made from this machine's own
# Debian entries (so no mirror is named here).
if ! apt-get source --print-uris -q libsdl2 2>/dev/null | grep -q "\.dsc"; then
  SRCLIST=/etc/apt/sources.list.d/fruitweave-deb-src.sources
  tmp=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && [ "$f" != "$SRCLIST" ] || continue
    grep -qi "debian" "$f" || continue
    sed -e '/^#/d' -e 's/^Types:.*/Types: deb-src/' "$f" >> "$tmp"
    echo >> "$tmp"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > "$tmp.list" || true
    [ -s "$tmp.list" ] && $SUDO cp "$tmp.list" /etc/apt/sources.list.d/fruitweave-deb-src.list
    rm -f "$tmp.list"
  fi
  [ -s "$tmp" ] && $SUDO cp "$tmp" "$SRCLIST"
  rm -f "$tmp"
  $SUDO apt-get update -q >/dev/null || true
fi
cd "$CACHE/src"
fetch() {  # package, folder it unpacks to
  ls -d $2 >/dev/null 2>&1 && return 0
  apt-get source -q "$1" >/dev/null 2>&1 || { echo "web-deps: cannot get the source package $1" >&2; exit 3; }
}
fetch libsdl2 'libsdl2-2*/'
fetch libsdl2-mixer 'libsdl2-mixer-*/'
fetch sqlite3 'sqlite3-*/'
SDLDIR=$(ls -d libsdl2-2*/ | head -1); MIXDIR=$(ls -d libsdl2-mixer-*/ | head -1); SQLDIR=$(ls -d sqlite3-*/ | head -1)
JOBS=$(nproc)
echo "web-deps: building SDL2 ($SDLDIR) for the browser; the first time takes a few minutes" >&2
emcmake cmake -S "$SDLDIR" -B build-sdl -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$CACHE/prefix" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF > sdl-configure.log 2>&1 || { tail -20 sdl-configure.log >&2; exit 1; }
cmake --build build-sdl -j"$JOBS" > sdl-build.log 2>&1 && cmake --install build-sdl > /dev/null || { tail -20 sdl-build.log >&2; exit 1; }
echo "web-deps: building SDL2_mixer ($MIXDIR)" >&2
emcmake cmake -S "$MIXDIR" -B build-mix -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$CACHE/prefix" \
  -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF \
  -DSDL2_DIR="$CACHE/prefix/lib/cmake/SDL2" -DCMAKE_FIND_ROOT_PATH="$CACHE/prefix" > mix-configure.log 2>&1 || { tail -30 mix-configure.log >&2; exit 1; }
cmake --build build-mix -j"$JOBS" > mix-build.log 2>&1 && cmake --install build-mix > /dev/null || { tail -20 mix-build.log >&2; exit 1; }
echo "web-deps: making the SQLite amalgamation ($SQLDIR)" >&2
if [ ! -f "$SQLDIR/sqlite3.c" ]; then (cd "$SQLDIR" && ./configure > ../sqlite-configure.log 2>&1 && make sqlite3.c > ../sqlite-make.log 2>&1) || { tail -20 sqlite-make.log >&2; exit 1; }; fi
mkdir -p "$CACHE/prefix/sqlite"; cp "$SQLDIR/sqlite3.c" "$SQLDIR/sqlite3.h" "$CACHE/prefix/sqlite/"
touch "$CACHE/.done"
echo "$CACHE"
