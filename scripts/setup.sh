#!/bin/sh
# Installs what Tarivo needs to build and test on Debian 12, then builds it.
# Safe to run again: it installs only missing packages and rebuilds incrementally.
set -eu

cd "$(dirname "$0")/.."

packages="cmake g++ make qt6-base-dev libcups2-dev cups qt6-svg-dev qt6-qpa-plugins qt6-l10n-tools fontconfig fonts-liberation fonts-urw-base35 fonts-texgyre poppler-utils dpkg-dev file desktop-file-utils appstream libcanberra-dev weston qt6-wayland lintian xvfb x11-utils at-spi2-core dbus"

# shellcheck disable=SC2086
./scripts/install-packages.sh $packages

build_dir="${TARIVO_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${TARIVO_BUILD_TYPE:-RelWithDebInfo}" ${TARIVO_CMAKE_ARGS:-}
cmake --build "$build_dir" -j "$(nproc)"
