#!/bin/sh
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan and runs every test there, the fuzz corpus replay included. A
# sanitizer report ends the test that caused it, so any report fails the run.
#
# This build uses Clang while the ordinary one uses GCC: CI then builds and
# tests the tree with both of Debian's compilers without a third build.
# libclang-rt-14-dev holds Clang's sanitizer run-time libraries.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-packages.sh clang libclang-rt-14-dev
build_dir="${TARIVO_BUILD_DIR:-build-asan}"
TARIVO_BUILD_DIR="$build_dir" \
TARIVO_CMAKE_ARGS="-DCMAKE_CXX_COMPILER=clang++ -DTARIVO_SANITIZE=ON ${TARIVO_CMAKE_ARGS:-}" \
    ./scripts/setup.sh
cd "$build_dir"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 600
