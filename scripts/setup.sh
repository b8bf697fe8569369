#!/bin/sh
# Installs the Debian packages the project builds, tests and runs with.
# Only missing packages are installed; nothing else is fetched.
set -e
PKGS="build-essential cmake pkg-config
libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev
libstb-dev libtweeny-dev nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev
libgtest-dev libgmock-dev libbenchmark-dev libvorbis-dev zlib1g-dev
xvfb xauth xdotool fonts-comfortaa"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "setup: installing$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q || true
$SUDO apt-get install -y -q --no-install-recommends $missing
