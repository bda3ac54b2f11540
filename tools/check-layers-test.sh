#!/bin/sh
# Plants one include at a time in a scratch tree and checks that
# tools/check-layers.sh refuses exactly the ones that point up.
set -u
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect RC FILE INCLUDE: a tree whose only include is INCLUDE in FILE.
expect() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree/$(dirname "$2")"
    printf '#pragma once\n#include %s\n' "$3" >"$work/tree/$2"
    sh "$here/check-layers.sh" "$work/tree" >/dev/null 2>"$work/err"
    rc=$?
    if [ "$rc" -ne "$1" ]; then
        echo "FAIL: $2 including $3 gave $rc, expected $1" >&2
        cat "$work/err" >&2
        failures=$((failures + 1))
    elif [ "$1" -eq 1 ] && ! grep -q "^$2:2: " "$work/err"; then
        echo "FAIL: $2 including $3 was refused without naming the file and line" >&2
        failures=$((failures + 1))
    fi
}

expect 0 apps/Main.cpp '"game/frm_Main.h"'
expect 0 apps/Main.cpp '"converter/RunRecmig.h"'
expect 0 apps/Main.cpp '<QApplication>'
expect 0 game/A.cpp '"settings/frm_Name.h"'
expect 0 game/A.cpp '"scores/frm_Score.h"'
expect 0 settings/A.cpp '"core/Context.h"'
expect 0 scores/A.cpp '"records/HiScoreRecord.h"'
expect 0 core/A.h '"platform/forms/Form.h"'
expect 0 records/A.cpp '"platform/Cp932.h"'
expect 0 converter/A.cpp '"records/OldHiScoreRecord.h"'
expect 0 platform/qt/A.cpp '<QWidget>'
expect 0 platform/qt/A.cpp '"platform/forms/Form.h"'
expect 0 core/A.h '<string>'

expect 1 core/A.h '"game/frm_Main.h"'
expect 1 settings/A.cpp '"scores/ScoreFile.h"'
expect 1 scores/A.cpp '"settings/ConfFile.h"'
expect 1 records/A.cpp '"core/Context.h"'
expect 1 converter/A.cpp '"scores/ScoreFile.h"'
expect 1 converter/A.cpp '"core/Helpers.h"'
expect 1 game/A.cpp '"apps/Main.h"'
expect 1 platform/A.cpp '"platform/forms/Form.h"'
expect 1 platform/forms/A.cpp '"platform/qt/QtBackend.h"'
expect 1 platform/A.cpp '"records/Int16Field.h"'
expect 1 game/A.cpp '<QWidget>'
expect 1 game/A.cpp '"Helpers.h"'
expect 1 core/A.h '"tests/support/Harness.h"'

if [ "$failures" -ne 0 ]; then
    echo "check-layers-test: $failures case(s) failed" >&2
    exit 1
fi
echo "check-layers-test: every case as expected"
