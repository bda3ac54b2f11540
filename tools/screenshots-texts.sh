#!/usr/bin/env bash
# Pictures of the table's texts as the game shows them: each of the eight
# balloons at each of the four places (balloon-MESSAGE-PLACE.png, shown by the
# game's own DisplayMess) and the Draw label of each Draw setting
# (draw-CARDS.png); texts.png puts all of them side by side at twice their
# size, and sizes.txt lists each text's width in the font it is drawn in
# against its room. Drawn by Qt's offscreen platform with the real fonts.
#
# Usage: tools/screenshots-texts.sh OUTPUT_FOLDER [BUILD_FOLDER]
# Needs the IPA Gothic fonts; installs them with apt-get when missing (root or sudo).
# Fails when a text is wider than its room or a balloon did not show.
set -euo pipefail

out=${1:?usage: $0 OUTPUT_FOLDER [BUILD_FOLDER]}
here=$(cd "$(dirname "$0")" && pwd)
build=${2:-$here/../build}
"$here/install-missing.sh" fonts-ipafont-gothic
[ -x "$build/tools/TableTexts" ] || { echo "no program at $build/tools/TableTexts" >&2; exit 1; }
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$build/tools/TableTexts" "$out"
