#!/bin/sh
# Builds CardSheet and writes the sheet of all pictures to $1/cards.png.
set -eu
out="${1:-/tmp/vek-shots}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VEK_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j8 --target CardSheet >/dev/null
mkdir -p "$out"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/tools/CardSheet" "$out/cards.png"
echo "$out/cards.png"
