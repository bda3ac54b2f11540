#!/usr/bin/env bash
# Pictures of Recmig32 under a virtual X server: ready to convert (a version
# 1.11 vek.dat), refused (version 1.00), no old file, and the completion box.
#
# Usage: tools/screenshots-recmig.sh OUTPUT_FOLDER [RECMIG32]
#   RECMIG32 defaults to build/Recmig32 beside this script's folder.
# Needs Xvfb, ImageMagick's import and xdotool (apt-get install xvfb imagemagick xdotool).
# Each state runs a copy of the program in a fresh folder: the program looks
# for its files beside its executable.
set -euo pipefail

out=${1:?usage: $0 OUTPUT_FOLDER [RECMIG32]}
here=$(cd "$(dirname "$0")" && pwd)
bin=${2:-$here/../build/Recmig32}
[ -x "$bin" ] || { echo "no program at $bin" >&2; exit 1; }
for tool in Xvfb import xdotool python3; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
mkdir -p "$out"
out=$(cd "$out" && pwd)

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own.
display=99
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
unset QT_QPA_PLATFORM
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# vek.dat: version 1.11 (a full old best table) or 1.00 (its tenth date blank).
write_old() {  # folder version
    python3 - "$1/vek.dat" "$2" <<'PY'
import struct, sys
path, version = sys.argv[1], sys.argv[2]
def field(text, n):
    b = text.encode("cp932")[:n]
    return b + b" " * (n - len(b))
names = ["たろう", "はなこ", "Player", "じろう", "さぶろう", "Guest", "しろう", "ごろう", "Vek", "むつみ"]
dates = ["97.03.15", "97.02.01", "96.12.24", "97.01.05", "96.11.30",
         "96.10.10", "96.09.09", "96.08.08", "96.07.07", "96.06.06"]
if version == "1.00":
    dates[9] = ""
tens = [320, 255, 180, 140, 90, 60, 30, 0, -40, -80]
rec = field("VEK", 20) + bytes(26)
rec += b"".join(field(n, 20) for n in names)
rec += b"".join(field(d, 8) for d in dates)
rec += b"".join(struct.pack("<h", t) for t in tens)
rec += field("ななみ", 20) + field("97.01.20", 8) + struct.pack("<h", -250)
assert len(rec) == 376
open(path, "wb").write(rec)
PY
}

# Starts the program in a fresh folder; prepare is "1.11", "1.00" or "none".
start() {
    local dir=$work/$1
    mkdir -p "$dir"
    cp "$bin" "$dir/Recmig32"
    [ "$1" = none ] || write_old "$dir" "$1"
    (cd "$dir" && exec ./Recmig32) &
    app_pid=$!
}

wait_window() {  # title; prints the window id
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "window '$1' did not show" >&2
    return 1
}

shoot() {  # file name
    sleep 0.7  # let the window paint
    import -window root "$out/$1"
    echo "$out/$1"
}

stop() {
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

start none
wait_window "データコンバート" >/dev/null
shoot recmig-no-old-file.png
stop

start 1.00
wait_window "データコンバート" >/dev/null
shoot recmig-version-100.png
stop

start 1.11
win=$(wait_window "データコンバート")
shoot recmig-version-111.png
# OK is at 2160,2160 twips, 972 x 372: its middle is pixel 176,156 of the window.
xdotool mousemove --window "$win" 176 156 click 1
wait_window "完了!!" >/dev/null
shoot recmig-completed.png
# Answer the box; the program ends after it. Whatever is left is stopped.
xdotool key Return || true
for _ in $(seq 30); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
stop
