#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test, builds
# the Debian package and checks it, then builds the web page and runs its tests in headless
# Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVISTRANO_SANITIZE=ON
cmake --build build-test
./fuzz/run.sh
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
./tests/install/package.sh
./scripts/build-web.sh
./tests/web/run.sh
