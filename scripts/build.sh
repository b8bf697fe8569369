#!/bin/sh
# Configures and builds one build tree: scripts/build.sh <dir> [cmake options...]
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
DIR=$1
shift
JOBS=$(nproc 2>/dev/null || echo 2)
cmake -S "$ROOT" -B "$DIR" "$@" >/dev/null
cmake --build "$DIR" -j"$JOBS"
