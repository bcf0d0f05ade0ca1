#!/bin/sh
# Sets up, builds and starts Tarivo.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
exec "${TARIVO_BUILD_DIR:-build}/bin/tarivo" "$@"
