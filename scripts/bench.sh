#!/bin/bash
# Measures the game side by side with other desktop puzzle games from
# Debian, named with --peer (package and command of the same name, as many
# as wanted; also FW_BENCH_PEERS="a b"), when installed: exec -> window mapped, exec -> first paint, the
# program's own memory (RssAnon) at 5 s, CPU over 20 s with nothing moving,
# interleaved round by round on one private X server with software GL, and
# prints medians and ours / best. Also the install size (stripped binary +
# the asset files the game opens, against the peers' installed size).
#
#   scripts/bench.sh [ROUNDS] [--build DIR] [--peer NAME]... [--install-peers]
#
# ROUNDS defaults to 5. A peer is measured only when installed;
# --install-peers installs the named peers with apt first (never done by CI). Each
# round takes about 35 s per program.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
ROUNDS=5
BUILD="$ROOT/build"
INSTALL_PEERS=0
PEERS="${FW_BENCH_PEERS:-}"
while [ $# -gt 0 ]; do
  case "$1" in
    --build) BUILD=$(cd "$2" && pwd); shift 2 ;;
    --peer) [[ "$2" =~ ^[a-z0-9][a-z0-9.+-]*$ ]] || { echo "bench: not a package name: $2" >&2; exit 2; }
            PEERS="$PEERS $2"; shift 2 ;;
    --install-peers) INSTALL_PEERS=1; shift ;;
    [0-9]*) ROUNDS=$1; shift ;;
    *) echo "usage: scripts/bench.sh [ROUNDS] [--build DIR] [--peer NAME]... [--install-peers]" >&2; exit 2 ;;
  esac
done

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
need_pkgs() {
  local missing=""
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  echo "bench: installing$missing"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing >/dev/null
}
need_pkgs xvfb libx11-dev libxdamage-dev strace dbus binutils
[ $INSTALL_PEERS = 1 ] && [ -n "$PEERS" ] && need_pkgs $PEERS

GAME="$BUILD/fruitweave"
[ -x "$GAME" ] || { echo "bench: no game at $GAME (build it first, or pass --build DIR)" >&2; exit 1; }

WORK=$(mktemp -d /tmp/fw-bench.XXXXXX)
XPID=""
DBUS_PID=""
cleanup() {
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null || true
  [ -n "$DBUS_PID" ] && kill "$DBUS_PID" 2>/dev/null || true
  [ -n "${KEEP:-}" ] || rm -rf "$WORK"
}
trap cleanup EXIT

cc -O2 -o "$WORK/xlaunch" "$ROOT/bench/xlaunch.c" -lX11 -lXdamage

# A private X server on the first free display from :90.
D=90
while [ -e /tmp/.X11-unix/X$D ] || [ -e /tmp/.X$D-lock ]; do D=$((D + 1)); done
Xvfb :$D -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XPID=$!
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$D ] && break; sleep 0.1; done
export DISPLAY=:$D
# The desktop games want a session bus.
if command -v dbus-daemon >/dev/null; then
  out=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  export DBUS_SESSION_BUS_ADDRESS=$(echo "$out" | head -1)
  DBUS_PID=$(echo "$out" | tail -1)
fi
# Software GL for everyone; no sound card here, so the game mixes on SDL's
# dummy driver (its sound is loaded and played, only nobody hears it).
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy

NAMES="fruitweave"
declare -A CMD
CMD[fruitweave]="$GAME --level 2 --seed 1 --size 540x960"
for peer in $PEERS; do
  exe=$(command -v $peer || true)
  [ -z "$exe" ] && [ -x /usr/games/$peer ] && exe=/usr/games/$peer
  if [ -n "$exe" ]; then NAMES="$NAMES $peer"; CMD[$peer]=$exe; else echo "bench: $peer not installed (--install-peers)"; fi
done

echo "bench: $ROUNDS rounds of: $NAMES (display :$D, load $(cut -d' ' -f1-3 /proc/loadavg))"
for r in $(seq "$ROUNDS"); do
  for n in $NAMES; do
    home="$WORK/home-$n-$r"
    mkdir -p "$home/run"
    chmod 700 "$home/run"
    line=$(cd "$home" && HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/config" \
      XDG_DATA_HOME="$home/data" "$WORK/xlaunch" -- ${CMD[$n]} 2>"$home/stderr" | grep '^mapped_ms=' || true)
    echo "  round $r $n: $line"
    echo "$n $line" >> "$WORK/results"
  done
done

# Install size: the stripped binary and the asset files it opens while it
# plays a level by itself, plus every sound of the table (effects load when
# first played); the peers' installed size from their packages.
strip -o "$WORK/fruitweave.stripped" "$GAME"
BIN=$(stat -c %s "$WORK/fruitweave.stripped")
ASSETS=$(dirname "$GAME")/assets
(cd "$WORK" && HOME="$WORK" timeout 25 strace -f -qq -e trace=openat -o "$WORK/opened" \
  "$GAME" --level 1 --seed 1 --headless --demo >/dev/null 2>&1 || true)
grep -o "\"$ASSETS/[^\"]*\"" "$WORK/opened" | tr -d '"' | sort -u > "$WORK/used" || true
grep -o '"[^"]*\.\(ogg\|wav\)"' "$ASSETS/sounds/SoundConfigs.json" | tr -d '"' | sed "s|^|$ASSETS/sounds/|" >> "$WORK/used" || true
echo "$ASSETS/sounds/SoundConfigs.json" >> "$WORK/used"
# A window game opens its art and font too: the density a 540 x 960 window
# uses (both atlas pages: the game shows Home too), and the one backdrop of a level.
for f in "$ASSETS"/art/atlas@1x.* "$ASSETS"/art/atlas_home@1x.* "$ASSETS"/art/bg_game@1x.* "$ASSETS"/fonts/*.font; do
  [ -e "$f" ] && echo "$f" >> "$WORK/used"
done
USED=$(sort -u "$WORK/used" | while read -r f; do [ -f "$f" ] && stat -L -c %s "$f"; done | awk '{s += $1} END {print s + 0}')
echo "fruitweave install_mb=$(awk -v b="$BIN" -v a="$USED" 'BEGIN {printf "%.2f", (b + a) / 1e6}')" >> "$WORK/size"
for n in $NAMES; do
  [ "$n" = fruitweave ] && continue
  kb=$(dpkg-query -W -f='${Installed-Size}' "$n" 2>/dev/null || echo 0)
  echo "$n install_mb=$(awk -v k="$kb" 'BEGIN {printf "%.2f", k * 1024 / 1e6}')" >> "$WORK/size"
done
echo "bench: game binary $(awk -v b="$BIN" 'BEGIN {printf "%.2f", b / 1e6}') MB stripped, assets used $(awk -v a="$USED" 'BEGIN {printf "%.2f", a / 1e6}') MB"

# Medians per program and field, then ours / the best peer (lower is better).
awk -v names="$NAMES" '
  function median(key,   n, i, j, t, v) {
    n = split(vals[key], v, " ")
    for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (v[j] + 0 < v[i] + 0) { t = v[i]; v[i] = v[j]; v[j] = t }
    if (n == 0) return -1
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  FILENAME ~ /results$/ {
    for (i = 2; i <= NF; ++i) { split($i, kv, "="); if (kv[2] + 0 >= 0) vals[$1 SUBSEP kv[1]] = vals[$1 SUBSEP kv[1]] " " kv[2] }
    next
  }
  { split($2, kv, "="); size[$1] = kv[2] }
  END {
    nn = split(names, prog, " ")
    split("mapped_ms paint_ms rss_anon_kib idle_cpu_pct install_mb", field, " ")
    split("exec -> window mapped (ms)|exec -> first paint (ms)|RssAnon at 5 s (MiB)|idle CPU, 20 s (% of a core)|install (MB)", label, "|")
    printf "\n%-32s", ""
    for (p = 1; p <= nn; ++p) printf " %12s", prog[p]
    printf " %12s\n", "ours/best"
    for (f = 1; f <= 5; ++f) {
      printf "%-32s", label[f]
      best = -1
      for (p = 1; p <= nn; ++p) {
        m = field[f] == "install_mb" ? (prog[p] in size ? size[prog[p]] : -1) : median(prog[p] SUBSEP field[f])
        if (field[f] == "rss_anon_kib" && m >= 0) m = m / 1024
        med[p] = m
        printf " %12.2f", m
        if (p > 1 && m >= 0 && (best < 0 || m < best)) best = m
      }
      if (best > 0 && med[1] >= 0) printf " %12.2f\n", med[1] / best; else printf " %12s\n", "-"
    }
  }' "$WORK/results" "$WORK/size"
