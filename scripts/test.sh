#!/usr/bin/env bash
# Sets up and builds the game twice (optimised, and with AddressSanitizer and
# UndefinedBehaviorSanitizer), warnings as errors, then runs the whole suite in both, and the
# sanitised one again without a display with leak detection on. With clang installed it also
# runs each fuzz target for a few seconds (FUZZ_SECONDS, default 5; 0 skips them). Render
# tests need a display: without one the suite runs inside Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/setup.sh build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMW_WERROR=ON
scripts/setup.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DMW_SANITIZE=ON -DMW_BUILD_BENCH=OFF -DMW_WERROR=ON

run() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; fi
}
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
run ctest --test-dir build-test --output-on-failure -j "$jobs"
# The sanitised suite runs twice. With a display, every test runs, leak detection off: the leak
# checker's own tracer crashes now and then beside the software GL driver's threads, and the
# display library unloads the X11 libraries it opened before the check, so their start-up
# allocations cannot be told from ours. Without a display, every test that needs none runs again
# with leak detection on (the render tests skip); scripts/lsan.supp names the third-party
# start-up allocations that are not ours.
run env ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ctest --test-dir build-asan --output-on-failure -j "$jobs"
env -u DISPLAY ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 ctest --test-dir build-asan --output-on-failure -j "$jobs"

fuzz_seconds=${FUZZ_SECONDS:-5}
if [ "$fuzz_seconds" != 0 ] && command -v clang++ >/dev/null; then
  scripts/fuzz.sh "$fuzz_seconds"
else
  echo "Fuzz targets skipped (no clang, or FUZZ_SECONDS=0)."
fi
echo "All tests passed (optimised and sanitised builds)."
