#!/bin/sh
# Installs what Tarivo needs to build and test on Debian 12, then builds it.
# Safe to run again: it installs only missing packages and rebuilds incrementally.
set -eu

cd "$(dirname "$0")/.."

packages="cmake g++ make qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-l10n-tools fonts-liberation fonts-urw-base35 fonts-texgyre poppler-utils dpkg-dev file desktop-file-utils appstream"

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done

if [ -n "$missing" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        as_root=""
    else
        as_root="sudo"
    fi
    echo "Installing:$missing"
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    # shellcheck disable=SC2086
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing </dev/null
fi

build_dir="${TARIVO_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${TARIVO_BUILD_TYPE:-RelWithDebInfo}" ${TARIVO_CMAKE_ARGS:-}
cmake --build "$build_dir" -j "$(nproc)"
