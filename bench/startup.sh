#!/bin/sh
# Start-up time (process start to the table shown) and peak memory of Vek32
# under Xvfb, against a bare Qt window. Needs hyperfine and xvfb.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VEK_BENCH_DIR:-$here/build-bench}
cmake -S "$here" -B "$build" -DVEK_BUILD_BENCH=ON -DVEK_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target startup_shown bare_window bare_text_window Vek32 >/dev/null
run=$(mktemp -d)
cp "$build/bench/startup_shown" "$build/bench/bare_window" "$build/bench/bare_text_window" "$build/Vek32" "$run/"
Xvfb :77 -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb; rm -rf "$run"' EXIT
sleep 1
export DISPLAY=:77
cd "$run"
hyperfine -N --warmup 3 --runs 20 --export-json "$run/startup.json" ./bare_window ./bare_text_window ./startup_shown
python3 -c "
import json,statistics
for r in json.load(open('$run/startup.json'))['results']:
    print(r['command'], 'median %.1f ms' % (statistics.median(r['times'])*1000))
"
# Peak memory of the real program with its name dialog up.
timeout -s INT 3 /usr/bin/time -v ./Vek32 2>&1 | grep "Maximum resident" | sed 's/^/Vek32 /' || true
for p in startup_shown bare_window bare_text_window; do
    /usr/bin/time -v ./$p 2>&1 | grep "Maximum resident" | sed "s/^/$p (at shown) /"
done
