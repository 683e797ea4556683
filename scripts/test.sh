#!/usr/bin/env bash
# Sets up and builds the game twice (optimised, and with AddressSanitizer and
# UndefinedBehaviorSanitizer), then runs the whole suite in both. Render tests need a display:
# without one the suite runs inside Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/setup.sh build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo
scripts/setup.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DMW_SANITIZE=ON -DMW_BUILD_BENCH=OFF

run() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; fi
}
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run ctest --test-dir build-test --output-on-failure -j "$jobs"
run ctest --test-dir build-asan --output-on-failure -j "$jobs"
echo "All tests passed (optimised and sanitised builds)."
