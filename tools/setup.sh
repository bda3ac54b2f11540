#!/bin/sh
# Installs what a fresh Debian 12 machine lacks, builds, and then either
# builds both programs and starts Vek32 ("run") or runs every test ("test").
set -eu
mode=${1:-run}
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VEK_BUILD_DIR:-$here/build}

"$here/tools/install-missing.sh" cmake make g++ qt6-base-dev libgl-dev libxcb1-dev libgtest-dev fonts-ipafont-gothic

jobs=$(nproc 2>/dev/null || echo 4)
case "$mode" in
    run)
        cmake -S "$here" -B "$build" -DVEK_BUILD_TESTS=OFF
        cmake --build "$build" -j "$jobs" --target Vek32 Recmig32
        exec "$build/Vek32"
        ;;
    test)
        # A private X display for the tests of what only a real desktop runs.
        "$here/tools/install-missing.sh" xvfb
        cmake -S "$here" -B "$build" -DVEK_BUILD_TESTS=ON
        cmake --build "$build" -j "$jobs"
        QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$jobs"
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
