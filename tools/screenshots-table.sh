#!/usr/bin/env bash
# Pictures of Vek32 under a virtual X server: the name dialog over the blank
# table, the table after OK, its option menu, and the sheet of all card pictures.
#
# Usage: tools/screenshots-table.sh OUTPUT_FOLDER [BUILD_FOLDER]
# Needs Xvfb, ImageMagick's import and xdotool; twm, when present, adds
# window frames with their titles (apt-get install xvfb imagemagick xdotool twm).
set -euo pipefail

out=${1:?usage: $0 OUTPUT_FOLDER [BUILD_FOLDER]}
here=$(cd "$(dirname "$0")" && pwd)
build=${2:-$here/../build}
for tool in Xvfb import xdotool; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
[ -x "$build/Vek32" ] || { echo "no program at $build/Vek32" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

display=98
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=":$display"
unset QT_QPA_PLATFORM
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
if command -v twm >/dev/null; then
    twm >/dev/null 2>&1 &
    pids+=($!)
    sleep 0.5
fi

# The program keeps its files beside its executable: run a copy in a fresh folder.
cp "$build/Vek32" "$work/"
(cd "$work" && exec ./Vek32) &
pids+=($!)

shot() { sleep 0.8; import -window root "$out/$1"; echo "$out/$1"; }

xdotool search --sync --name "What's your name" >/dev/null
shot table-name-dialog.png
# Enter moves to OK; the space bar presses it.
xdotool key Return
sleep 0.2
xdotool key space
shot table-after-name.png
# The option menu, with "手動(&H)" checked and "対戦者(&P)" enabled.
xdotool key alt+o
shot table-option-menu.png
xdotool key Escape

if [ -x "$build/tools/CardSheet" ]; then
    QT_QPA_PLATFORM=offscreen "$build/tools/CardSheet" "$out/cards.png" && echo "$out/cards.png"
fi
