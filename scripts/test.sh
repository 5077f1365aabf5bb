#!/usr/bin/env bash
# Every test: the native check (the sanitizer build with warnings as errors, formatting,
# clang-tidy and CTest), the fuzzers, the Debian package built and checked, then the web
# page built and its tests run in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/check.sh
./fuzz/run.sh
./tests/install/package.sh
./scripts/build-web.sh
./tests/web/run.sh
