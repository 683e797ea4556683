#!/usr/bin/env bash
# A long autoplay run under AddressSanitizer and UndefinedBehaviorSanitizer with leak detection
# on: SEASONS seasons (default 20) of a new career, headless, in a fresh data folder. At each
# season's end it prints the season's line with the game's resident memory and the sanitizer
# errors so far; at the end the exit code, the wall time and every error reported.
# Not part of the test command. Usage: scripts/autoplay-soak.sh [SEASONS] [SEED] [BUILD_DIR]
set -uo pipefail
cd "$(dirname "$0")/.."
seasons=${1:-20}
seed=${2:-2026}
build=${3:-build-asan}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMW_SANITIZE=ON -DMW_BUILD_BENCH=OFF
fi
cmake --build "$build" --target matchweek || exit 1
exe="$build/app/matchweek"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out="$work/out.txt"
err="$work/err.txt"
: > "$out"
started=$(date +%s.%N)
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
  LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp \
  UBSAN_OPTIONS=print_stacktrace=1 \
  MATCHWEEK_LOG=error \
  "$exe" --headless --autoplay --seasons "$seasons" --seed "$seed" --data-dir "$work/data" >"$out" 2>"$err" &
pid=$!

errors() { grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$err" 2>/dev/null || true; }
tail -n +1 -f --pid="$pid" "$out" | while IFS= read -r line; do
  case "$line" in
    season*)
      rss=$(awk '/^VmRSS/ {print $2 " " $3}' "/proc/$pid/status" 2>/dev/null)
      echo "$line | RSS ${rss:-gone} | sanitizer errors $(errors)"
      ;;
    *) echo "$line" ;;
  esac
done
wait "$pid"
rc=$?
ended=$(date +%s.%N)
echo "exit code $rc, $(awk -v a="$started" -v b="$ended" 'BEGIN {printf "%.0f", b - a}') s wall time, sanitizer errors $(errors)"
if [ "$(errors)" != "0" ] || [ "$rc" -ne 0 ]; then
  echo "--- stderr ---"
  grep -vE '^\s*$' "$err" | head -200
fi
exit "$rc"
