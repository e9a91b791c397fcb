#!/usr/bin/env bash
# Installs what is needed, builds Zarnix and runs every test.
#
#   scripts/test.sh              the normal build (warnings are errors) and all its tests
#   scripts/test.sh --sanitize   the logic libraries and their tests under ASan and UBSan
#   scripts/test.sh --fuzz SECS  every fuzz target under libFuzzer for SECS seconds each
set -euo pipefail
cd "$(dirname "$0")/.."

mode=normal
fuzz_seconds=0
case "${1:-}" in
  --sanitize) mode=sanitize ;;
  --fuzz) mode=fuzz; fuzz_seconds="${2:-20}" ;;
  "") ;;
  *) echo "usage: scripts/test.sh [--sanitize | --fuzz SECONDS]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh
jobs=$(nproc)

case "$mode" in
  normal)
    cmake -S . -B build -G Ninja -DZARNIX_WERROR=ON >/dev/null
    cmake --build build -j "$jobs"
    ctest --test-dir build -j "$jobs" --output-on-failure
    ;;
  sanitize)
    cmake -S . -B build-asan -G Ninja -DZARNIX_WERROR=ON -DZARNIX_SANITIZE=ON \
      -DZARNIX_LOGIC_ONLY=ON -DZARNIX_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
    cmake --build build-asan -j "$jobs"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build-asan -j "$jobs" --output-on-failure
    ;;
  fuzz)
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DZARNIX_FUZZ=ON -DZARNIX_SANITIZE=ON \
      -DZARNIX_LOGIC_ONLY=ON -DZARNIX_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build-fuzz -j "$jobs" --target fuzz_targets
    for target in build-fuzz/fuzz/fuzz_*; do
      name=$(basename "$target")
      name=${name#fuzz_}
      work="build-fuzz/corpus-work/$name"
      mkdir -p "$work"
      # An input that takes over 10 s counts as a finding. The text readers get inputs of up
      # to 64 KiB, so work that grows faster than the text shows up as one.
      limits=(-timeout=10)
      case "$name" in
        profile_reader | setup_script | level_text | help_index) limits+=(-max_len=65536) ;;
      esac
      echo "Fuzzing $name for $fuzz_seconds s"
      "$target" -max_total_time="$fuzz_seconds" "${limits[@]}" -print_final_stats=0 "$work" "fuzz/corpus/$name" \
        2>"build-fuzz/$name.log" || { tail -50 "build-fuzz/$name.log"; exit 1; }
      grep -E '^(#[0-9]+ +DONE|Done)' "build-fuzz/$name.log" || true
    done
    echo "Fuzzing found nothing."
    ;;
esac
