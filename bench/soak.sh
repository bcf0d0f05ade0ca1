#!/bin/sh
# Soak benchmark: the bill opened and closed, and the warning box shown and
# answered, a few hundred times each in one program; prints the heap's
# growth per repetition (see bench/soak.cpp).
#
#   bench/soak.sh [tarivo_soak arguments]     e.g. --repeat 300 bill
#
# Runs on $DISPLAY when one is set, otherwise under its own Xvfb. Builds
# tarivo_soak in build-bench/ (TARIVO_BENCH_BUILD_DIR overrides it).
# A benchmark, not a test: it exits 0 whatever the figures are.
set -eu

cd "$(dirname "$0")/.."

build_dir="${TARIVO_BENCH_BUILD_DIR:-build-bench}"
mkdir -p "$build_dir"
log="$build_dir/soak-build.log"
if ! { cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release &&
       cmake --build "$build_dir" -j "$(nproc)" --target tarivo_soak; } >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi

# No session bus: the figures are the program's own, without a screen
# reader's bridge.
if [ -n "${DISPLAY:-}" ]; then
    env -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb "$build_dir/bin/tarivo_soak" "$@"
elif command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
        env -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb "$build_dir/bin/tarivo_soak" "$@"
else
    echo "bench/soak.sh needs an X server: set DISPLAY or install xvfb (Debian packages: xvfb, xauth)" >&2
    exit 1
fi
