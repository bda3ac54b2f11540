#!/bin/sh
# Fails when a file includes a folder above its own in the layer picture:
#
#   apps/ > game/ > settings/ | scores/ > core/ > records/ > platform/
#   converter/ (Recmig32's window) > records/, platform/
#   platform/qt/ > platform/forms/ > platform/ (the rest)
#
# settings/ and scores/ stand side by side and never include each other, and
# nothing outside platform/qt/ and apps/ includes a Qt header.
#
# Usage: tools/check-layers.sh [TOP_FOLDER]   (default: this repository)
set -eu
top=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$top"

folders=""
for f in apps game settings scores core records converter platform; do
    [ -d "$f" ] && folders="$folders $f"
done
[ -n "$folders" ] || { echo "check-layers: no source folders under $top" >&2; exit 2; }

# shellcheck disable=SC2086
find $folders -type f \( -name '*.h' -o -name '*.cpp' \) | sort | xargs grep -Hn '^[[:space:]]*#[[:space:]]*include' /dev/null |
awk '
BEGIN {
    # The folders a file of each folder may include besides its own.
    below["apps"] = "game settings scores converter core records platform/qt platform/forms platform"
    below["game"] = "settings scores core records platform/forms platform"
    below["settings"] = "core records platform/forms platform"
    below["scores"] = "core records platform/forms platform"
    below["core"] = "records platform/forms platform"
    below["converter"] = "records platform/forms platform"
    below["records"] = "platform"
    below["platform/qt"] = "platform/forms platform"
    below["platform/forms"] = "platform"
    below["platform"] = ""
    bad = 0
}
function layer(path) {
    if (path ~ /^platform\/qt\//) return "platform/qt"
    if (path ~ /^platform\/forms\//) return "platform/forms"
    if (path !~ /\//) return ""
    return substr(path, 1, index(path, "/") - 1)
}
{
    # file:line:text
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    text = substr(rest, length(line) + 2)
    own = layer(file)
    if (match(text, /"[^"]*"/)) {
        target = substr(text, RSTART + 1, RLENGTH - 2)
        theirs = layer(target)
        if (theirs == "" || (theirs != own && index(" " below[own] " ", " " theirs " ") == 0)) {
            printf "%s:%s: includes %s, which %s/ may not use\n", file, line, target, own > "/dev/stderr"
            ++bad
        }
    } else if (text ~ /<Q/ && own != "apps" && own != "platform/qt") {
        printf "%s:%s: includes a Qt header outside platform/qt/ and apps/\n", file, line > "/dev/stderr"
        ++bad
    }
}
END {
    if (bad > 0) {
        printf "check-layers: %d include(s) against the layers\n", bad > "/dev/stderr"
        exit 1
    }
    print "check-layers: every include points down"
}'
