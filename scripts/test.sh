#!/usr/bin/env bash
# Sets up and builds the game twice (optimised, and with AddressSanitizer and
# UndefinedBehaviorSanitizer), warnings as errors, then runs the whole suite in both, leak
# detection on in the sanitised one. With clang installed it also runs each fuzz target for a
# few seconds (FUZZ_SECONDS, default 5; 0 skips them). Render tests need a display: without one
# the suite runs inside Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/setup.sh build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMW_WERROR=ON
scripts/setup.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DMW_SANITIZE=ON -DMW_BUILD_BENCH=OFF -DMW_WERROR=ON

run() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; fi
}
# Leaks are reported; scripts/lsan.supp names the third-party start-up allocations that are not
# ours.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run ctest --test-dir build-test --output-on-failure -j "$jobs"
run ctest --test-dir build-asan --output-on-failure -j "$jobs"

fuzz_seconds=${FUZZ_SECONDS:-5}
if [ "$fuzz_seconds" != 0 ] && command -v clang++ >/dev/null; then
  scripts/fuzz.sh "$fuzz_seconds"
else
  echo "Fuzz targets skipped (no clang, or FUZZ_SECONDS=0)."
fi
echo "All tests passed (optimised and sanitised builds)."
