#!/bin/sh
# Installs what a fresh Debian 12 machine lacks, builds, and then either
# builds both programs and starts Vek32 ("run") or runs every test ("test").
set -eu
mode=${1:-run}
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VEK_BUILD_DIR:-$here/build}

packages="cmake make g++ qt6-base-dev libgl-dev libgtest-dev fonts-ipafont-gothic"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi
    # sudo resets the environment, so the setting goes through env.
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get update
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi

jobs=$(nproc 2>/dev/null || echo 4)
case "$mode" in
    run)
        cmake -S "$here" -B "$build" -DVEK_BUILD_TESTS=OFF
        cmake --build "$build" -j "$jobs" --target Vek32 Recmig32
        exec "$build/Vek32"
        ;;
    test)
        cmake -S "$here" -B "$build" -DVEK_BUILD_TESTS=ON
        cmake --build "$build" -j "$jobs"
        QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$jobs"
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
