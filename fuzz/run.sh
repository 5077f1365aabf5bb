#!/usr/bin/env bash
# Builds the figure-file fuzzers with clang, runs every kept input once, then fuzzes each
# reader for a bounded time. Fails when an input crashes, hangs or exhausts a reader; the
# input is then in build-fuzz/ and belongs in fuzz/regressions/<reader>/ once fixed.
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/.."
seconds="${VISTRANO_FUZZ_SECONDS:-15}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVISTRANO_FUZZ=ON -DVISTRANO_TESTS=OFF -DVISTRANO_BENCHMARKS=OFF -DVISTRANO_WERROR=ON
cmake --build build-fuzz --target fuzz_fig_file fuzz_work_file fuzz_section fuzz_split \
  fuzz_script fuzz_screen_size

fuzz() {
  local reader=$1 seeds=$2
  local fuzzer=build-fuzz/fuzz/fuzz_$reader corpus=build-fuzz/corpus/$reader
  local kept=(fuzz/regressions/"$reader"/*)
  if [ ${#kept[@]} -gt 0 ]; then "$fuzzer" -timeout=5 "${kept[@]}"; fi
  mkdir -p "$corpus"
  "$fuzzer" -max_total_time="$seconds" -timeout=5 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/$reader-" "$corpus" "fuzz/regressions/$reader" "$seeds"
}

fuzz fig_file figures
fuzz work_file fuzz/seeds/work_file
fuzz section fuzz/seeds/section
fuzz split fuzz/seeds/section
fuzz script fuzz/seeds/script
fuzz screen_size fuzz/seeds/screen_size
