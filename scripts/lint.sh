#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as .clang-format says, then runs
# clang-tidy (.clang-tidy) over src/ with the compile commands of a build (build-test
# unless one is named). Fails on any difference or warning.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-test}"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
log="$build/clang-tidy.log"
if ! run-clang-tidy -quiet -p "$build" -j "$(nproc)" "$PWD/src/" 2>&1 |
  sed -E 's/\x1b\[[0-9;]*m//g' >"$log"; then
  grep -E -A3 '(warning|error):' "$log" || cat "$log"
  echo "clang-tidy found the above; the whole output is in $log" >&2
  exit 1
fi
