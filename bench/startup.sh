#!/bin/sh
# Start-up benchmark: Tarivo against a minimal Qt Widgets program (one empty
# window of the same size), both started by the probe under Xvfb and watched
# from outside:
#   painted  ms from the fork until the window is mapped and its pixels are
#            first drawn (the probe polls them every quarter millisecond)
#   mapped   ms until the X server maps the window
#   VmHWM    the process's peak resident memory, read from /proc 300 ms
#            after the first frame, just before the probe ends the program
# The two programs run in alternating pairs, after one warm-up run each; the
# medians and their ratios are printed at the end.
#
#   bench/startup.sh [pairs]        default 21 pairs
#
# Builds a Release tree in build-bench/ (TARIVO_BENCH_BUILD_DIR overrides it)
# and leaves every run's figures in <build dir>/startup-runs.txt.
# A benchmark, not a test: it exits 0 whatever the figures are.
set -eu

script="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
cd "$(dirname "$script")/.."

if [ "${1:-}" = "--runs" ]; then
    # Second stage, inside Xvfb: bin directory, pairs, results file.
    bin="$2"
    pairs="$3"
    results="$4"
    probe() {
        # Same environment for both programs: the X server, nothing else.
        env -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb "$bin/tarivo_startupprobe" -- "$@"
    }
    probe "$bin/tarivo" >/dev/null 2>&1 || true
    probe "$bin/tarivo_minimalwindow" >/dev/null 2>&1 || true
    : >"$results"
    pair=1
    while [ "$pair" -le "$pairs" ]; do
        if [ $((pair % 2)) -eq 1 ]; then
            order="tarivo minimal"
        else
            order="minimal tarivo"
        fi
        for which in $order; do
            if [ "$which" = tarivo ]; then
                program="$bin/tarivo"
            else
                program="$bin/tarivo_minimalwindow"
            fi
            if figures=$(probe "$program" 2>/dev/null); then
                echo "$which $figures" >>"$results"
            else
                echo "run $pair: $which did not start" >&2
            fi
        done
        pair=$((pair + 1))
    done
    exit 0
fi

pairs="${1:-21}"
build_dir="${TARIVO_BENCH_BUILD_DIR:-build-bench}"

for tool in xvfb-run Xvfb cmake; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "bench/startup.sh needs $tool (Debian packages: xvfb, xauth, cmake)" >&2
        exit 1
    fi
done

mkdir -p "$build_dir"
log="$build_dir/startup-build.log"
if ! { cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release &&
       cmake --build "$build_dir" -j "$(nproc)" --target tarivo tarivo_minimalwindow tarivo_startupprobe; } >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi

results="$build_dir/startup-runs.txt"
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" sh "$script" --runs "$build_dir/bin" "$pairs" "$results"

# Columns of the results: program, mapped ms, painted ms, VmHWM KiB, size.
median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
column() {
    awk -v who="$1" -v col="$2" '$1 == who { print $col }' "$results"
}
t_map=$(column tarivo 2 | median)
t_paint=$(column tarivo 3 | median)
t_hwm=$(column tarivo 4 | median)
m_map=$(column minimal 2 | median)
m_paint=$(column minimal 3 | median)
m_hwm=$(column minimal 4 | median)
runs=$(column tarivo 1 | wc -l)

awk -v runs="$runs" -v tm="$t_map" -v tp="$t_paint" -v th="$t_hwm" \
    -v mm="$m_map" -v mp="$m_paint" -v mh="$m_hwm" 'BEGIN {
    printf "Start-up, median of %d pairs (Xvfb, Release build)\n", runs
    printf "%-22s %10s %12s %12s\n", "", "mapped ms", "painted ms", "VmHWM MiB"
    printf "%-22s %10.1f %12.1f %12.1f\n", "Tarivo", tm, tp, th / 1024
    printf "%-22s %10.1f %12.1f %12.1f\n", "minimal Qt window", mm, mp, mh / 1024
    printf "%-22s %10.2f %12.2f %12.2f\n", "ratio", tm / mm, tp / mp, th / mh
    printf "limits: painted within 1.5 x, VmHWM within 1.4 x: %s, %s\n",
        (tp / mp <= 1.5 ? "met" : "NOT met"), (th / mh <= 1.4 ? "met" : "NOT met")
}'
