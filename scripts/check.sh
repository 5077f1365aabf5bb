#!/usr/bin/env bash
# The quick native check for daily work: builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors, checks formatting and clang-tidy, and
# runs every CTest test. No browser, no fuzzing (scripts/test.sh adds them).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVISTRANO_SANITIZE=ON \
  -DVISTRANO_WERROR=ON
cmake --build build-test
./scripts/lint.sh build-test
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
