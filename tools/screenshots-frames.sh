#!/usr/bin/env bash
# The title bars of every window of both programs under real window managers
# (openbox, xfwm4, metacity), with what each window asks for and what the
# window manager grants: _MOTIF_WM_HINTS, _NET_WM_ALLOWED_ACTIONS,
# _NET_WM_WINDOW_TYPE, WM_TRANSIENT_FOR, _NET_WM_STATE and whether the window
# has the keyboard, written to OUTPUT/frames-WM.txt.
# A picture per window and window manager: OUTPUT/frames-WM-WINDOW.png.
#
# Usage: tools/screenshots-frames.sh OUTPUT_FOLDER [BUILD_FOLDER [WM...]]
#   The window managers default to openbox xfwm4 metacity.
# Installs what is missing with apt-get (root or sudo).
# Fails when a window's _MOTIF_WM_HINTS or _NET_WM_WINDOW_TYPE are not those
# its form gives: a dialog of a shown window, or a normal window of its own.
#
# What the window managers make of the hints differs: metacity grants exactly
# the functions asked for; xfwm4 draws only the buttons asked for but lists
# _NET_WM_ACTION_CLOSE for every window and adds its shade button; openbox 3.6
# reads from the hints only whether there is a title bar and whether the
# window moves and resizes, and draws minimise, maximise and close on every
# titled window whatever they say. There a fixed-size window loses the
# maximise action (its button stays and does nothing), while minimise on a
# dialog iconifies it with the table. No window type that keeps a dialog's
# title bar changes that: a utility window keeps minimise too; a toolbar loses
# it, but metacity then draws no title bar and xfwm4 no close box.
set -euo pipefail

out=${1:?usage: $0 OUTPUT_FOLDER [BUILD_FOLDER [WM...]]}
here=$(cd "$(dirname "$0")" && pwd)
build=${2:-$here/../build}
shift $(($# >= 2 ? 2 : 1))
wms=("$@")
[ ${#wms[@]} -gt 0 ] || wms=(openbox xfwm4 metacity)
"$here/install-missing.sh" xvfb imagemagick xdotool x11-utils dbus-daemon "${wms[@]}"
for tool in Xvfb import xdotool xwininfo xprop dbus-run-session flock "${wms[@]}"; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
for bin in Vek32 Recmig32; do
    [ -x "$build/$bin" ] || { echo "no program at $build/$bin" >&2; exit 1; }
done
mkdir -p "$out"
out=$(cd "$out" && pwd)

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# What each window's form gives (flags, functions, decorations). Functions:
# 0x2 resize, 0x4 move, 0x8 minimise, 0x10 maximise, 0x20 close. Decorations:
# 0x2 border, 0x4 resize handles, 0x8 title, 0x10 system menu, 0x20 minimise,
# 0x40 maximise.
no_box="0x3, 0x4, 0xa, 0x0, 0x0"      # no control box: title only
close_box="0x3, 0x24, 0x1a, 0x0, 0x0"  # system menu and close box
main_frame="0x3, 0x3e, 0x7e, 0x0, 0x0" # sizable, every button
# A dialog of a shown window, kept above it; a window of its own keeps its
# taskbar entry.
dialog="_NET_WM_WINDOW_TYPE_DIALOG, _NET_WM_WINDOW_TYPE_NORMAL"
normal="_NET_WM_WINDOW_TYPE_NORMAL"
failures=0

app_pid=
stop_app() {
    [ -n "$app_pid" ] || return 0
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}
# A fresh copy of a program in a folder of its own (made if not given): it
# keeps its files beside it.
start_app() {  # program [folder]
    local dir=${2:-$(mktemp -d -p "$work")}
    cp "$build/$1" "$dir/"
    (cd "$dir" && exec "./$1") >/dev/null 2>&1 &
    app_pid=$!
    pids+=("$app_pid")
}

# The visible window of this program called $1 (a pattern); waits for it.
window_named() {
    local w
    for _ in $(seq 100); do
        w=$(xdotool search --all --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null | head -1 || true)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.1
    done
    echo "no window '$1'" >&2
    return 1
}
# The window manager's frame around a program window: the child of the root.
frame_of() {
    local w=$1 parent root
    for _ in 1 2 3 4 5 6 7 8; do
        parent=$(xwininfo -id "$w" -tree | awk '/Parent window id/ {print $4}')
        root=$(xwininfo -id "$w" -tree | awk '/Root window id/ {print $4}')
        [ "$parent" = "$root" ] && { echo "$w"; return; }
        w=$parent
    done
    echo "$1"
}

# Records window $1 as $2 under the current window manager, expecting hints $3
# and window type $4.
record() {
    local w=$1 name=$2 expected=$3 expected_type=$4 hints type active
    sleep 1  # let the window manager frame it and the program paint
    {
        echo "== $name ($(xprop -id "$w" WM_NAME | sed 's/^WM_NAME([^)]*) = //'))"
        xprop -id "$w" _MOTIF_WM_HINTS _NET_WM_ALLOWED_ACTIONS _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR \
            _NET_WM_STATE 2>&1
        # Whether the window manager gave it the keyboard.
        # xfwm4 writes a second window after it: the first one counts.
        active=$(xprop -root _NET_ACTIVE_WINDOW | sed 's/^.*# //;s/,.*//')
        if [ "$(printf '%d' "$active" 2>/dev/null)" = "$w" ]; then
            echo "active: yes"
        else
            echo "active: no ($active)"
        fi
        echo
    } >>"$log"
    import -window "$(frame_of "$w")" "$out/frames-$wm-$name.png"
    echo "$out/frames-$wm-$name.png"
    hints=$(xprop -id "$w" _MOTIF_WM_HINTS | sed 's/^.* = //')
    if [ "$hints" != "$expected" ]; then
        echo "$wm, $name: _MOTIF_WM_HINTS $hints, not $expected" | tee -a "$log" >&2
        failures=$((failures + 1))
    fi
    type=$(xprop -id "$w" _NET_WM_WINDOW_TYPE | sed 's/^.* = //')
    if [ "$type" != "$expected_type" ]; then
        echo "$wm, $name: _NET_WM_WINDOW_TYPE $type, not $expected_type" | tee -a "$log" >&2
        failures=$((failures + 1))
    fi
}

# Vek32 past its name dialog, then $1 (xdotool keys) opens a window called $2.
vek_window() {  # keys title name expected-hints
    start_app Vek32
    window_named "What's your name" >/dev/null
    sleep 0.5
    xdotool key Return space
    window_named '^Vek' >/dev/null
    sleep 0.5
    # shellcheck disable=SC2086 # a key a word
    xdotool key $1
    record "$(window_named "$2")" "$3" "$4" "$dialog"
    stop_app
}

for wm in "${wms[@]}"; do
    log=$out/frames-$wm.txt
    : >"$log"
    display=97
    while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    pids+=("$xvfb_pid")
    export DISPLAY=":$display"
    unset QT_QPA_PLATFORM
    for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
    # xfwm4 and metacity want a session bus; openbox does without.
    case $wm in
        openbox) openbox >/dev/null 2>&1 & ;;
        xfwm4) dbus-run-session -- xfwm4 --compositor=off >/dev/null 2>&1 & ;;
        *) dbus-run-session -- "$wm" >/dev/null 2>&1 & ;;
    esac
    wm_pid=$!
    pids+=("$wm_pid")
    sleep 2
    echo "window manager: $wm ($("$wm" --version 2>/dev/null | head -1 || true))" >>"$log"

    start_app Vek32
    record "$(window_named "What's your name")" name "$no_box" "$dialog"
    xdotool key Return space
    table=$(window_named '^Vek')
    record "$table" table "$main_frame" "$normal"
    # F1 without a help file: a message box that follows the shown table.
    xdotool key F1
    box=
    for _ in $(seq 50); do
        box=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^Vek$' | grep -vx "$table" | head -1 || true)
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || { echo "no message box after F1" >&2; exit 1; }
    record "$box" message-after-table "$close_box" "$dialog"
    stop_app

    vek_window F2 "Ｄｒａｗの設定" draw "$no_box"
    vek_window "alt+o f" "吹き出し" balloons "$no_box"
    vek_window "alt+o s" "スピード" speed "$no_box"
    vek_window "alt+o p" "対戦者" opponents "$no_box"
    vek_window "alt+h a" "バージョン情報" version "$no_box"
    vek_window "alt+i s" "^スコア" score "$close_box"
    vek_window "alt+i h" "ハイスコア" high-score "$close_box"

    start_app Recmig32
    record "$(window_named "データコンバート")" recmig "$no_box" "$normal"
    stop_app
    # vek.dat held by another program: the error box comes before any window.
    held=$(mktemp -d -p "$work")
    : >"$held/vek.dat"
    flock "$held/vek.dat" sleep 60 &
    holder=$!
    pids+=("$holder")
    sleep 0.3
    start_app Recmig32 "$held"
    record "$(window_named "^Recmig32$")" recmig-startup-error "$close_box" "$normal"
    stop_app
    kill "$holder" 2>/dev/null || true

    kill "$wm_pid" "$xvfb_pid" 2>/dev/null || true
    wait "$wm_pid" "$xvfb_pid" 2>/dev/null || true
    echo "$log"
done
[ "$failures" -eq 0 ] || { echo "$failures windows with other hints or types than their forms give" >&2; exit 1; }
