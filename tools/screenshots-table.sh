#!/usr/bin/env bash
# Pictures of Vek32 under a virtual X server with a window manager: the name
# dialog over the blank table, the same after the table was raised (the dialog
# must still be in front), OK with its focus mark after Enter, the table after
# OK, its option menu, the help message box and the Draw dialog after raising
# the table, and the sheet of all card pictures.
#
# Usage: tools/screenshots-table.sh OUTPUT_FOLDER [BUILD_FOLDER]
# Needs Xvfb, twm (with its fonts), ImageMagick's import, xdotool, xwininfo and
# xprop; installs what is missing with apt-get (root or sudo).
# Fails when a dialog does not stay in front of the table.
set -euo pipefail

out=${1:?usage: $0 OUTPUT_FOLDER [BUILD_FOLDER]}
here=$(cd "$(dirname "$0")" && pwd)
build=${2:-$here/../build}
"$here/install-missing.sh" xvfb twm xfonts-base xfonts-75dpi imagemagick xdotool x11-utils
for tool in Xvfb twm import xdotool xwininfo xprop; do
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
twm >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
kill -0 "${pids[-1]}" 2>/dev/null || { echo "twm did not start (fonts missing?)" >&2; exit 1; }

# The program keeps its files beside its executable: run a copy in a fresh folder.
cp "$build/Vek32" "$work/"
(cd "$work" && exec ./Vek32) &
pids+=($!)

shot() { sleep 0.8; import -window root "$out/$1"; echo "$out/$1"; }

# The window manager's frame around a program window: the child of the root.
frame_of() {
    local w=$1 parent root _
    for _ in 1 2 3 4 5 6 7 8; do
        parent=$(xwininfo -id "$w" -tree | awk '/Parent window id/ {print $4}')
        root=$(xwininfo -id "$w" -tree | awk '/Root window id/ {print $4}')
        [ "$parent" = "$root" ] && { printf '%d\n' "$w"; return; }
        w=$parent
    done
    echo "no frame around window $1" >&2
    exit 1
}
# Succeeds when frame $1 stands above frame $2 (xwininfo lists the top first).
above() {
    local first
    first=$(xwininfo -root -children | awk '/^ +0x/ {print $1}' | while read -r id; do
        d=$(printf '%d' "$id")
        if [ "$d" = "$1" ] || [ "$d" = "$2" ]; then echo "$d"; break; fi
    done)
    [ "$first" = "$1" ]
}
# Raises the table as a player would, by a click on its title bar, and as a
# program would; the dialog window $1, called $2, must stay in front both times.
raise_table_over() {
    local dialog=$1 label=$2 table dframe tframe
    table=$(xdotool search --name '^Vek$' | while read -r w; do
        xprop -id "$w" WM_TRANSIENT_FOR | grep -q 'window id' || echo "$w"
    done | head -1)
    dframe=$(frame_of "$dialog")
    tframe=$(frame_of "$table")
    eval "$(xdotool getwindowgeometry --shell "$tframe" | sed 's/^/T_/')"
    xdotool mousemove $((T_X + 150)) $((T_Y + 8)) click 1
    sleep 0.5
    above "$dframe" "$tframe" || { echo "the table covers $label after a click on its title" >&2; exit 1; }
    xdotool windowraise "$table"
    sleep 0.5
    above "$dframe" "$tframe" || { echo "the table covers $label after it was raised" >&2; exit 1; }
    echo "$label stays in front of the raised table"
}
named() { xdotool search --sync --name "$1" | head -1; }

dialog=$(named "What's your name")
shot table-name-dialog.png
raise_table_over "$dialog" "the name dialog"
shot table-raised-over-name-dialog.png
# Enter moves to OK, which shows its focus mark; the space bar presses it.
xdotool key Return
shot table-name-enter.png
xdotool key space
shot table-after-name.png
# The option menu, with "手動(&H)" checked and "対戦者(&P)" enabled.
xdotool key alt+o
shot table-option-menu.png
xdotool key Escape
# F1 without a help document: a message box, in front of the raised table.
xdotool key F1
for _ in $(seq 50); do
    box=$(xdotool search --name '^Vek$' | while read -r w; do
        xprop -id "$w" WM_TRANSIENT_FOR | grep -q 'window id' && echo "$w"
    done | head -1)
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || { echo "no message box after F1" >&2; exit 1; }
raise_table_over "$box" "the help message"
shot table-raised-over-help-message.png
xdotool key Return
sleep 0.3
# The Draw dialog of a new game, over the raised table.
xdotool key F2
raise_table_over "$(named "Ｄｒａｗの設定")" "the Draw dialog"
shot table-raised-over-draw-dialog.png

if [ -x "$build/tools/CardSheet" ]; then
    QT_QPA_PLATFORM=offscreen "$build/tools/CardSheet" "$out/cards.png" && echo "$out/cards.png"
fi
