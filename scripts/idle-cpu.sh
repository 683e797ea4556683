#!/usr/bin/env bash
# CPU the windowed game spends on a screen nobody touches: starts it, lets it settle, then reads
# the process's user+system time over a window of wall time from /proc.
# Usage: scripts/idle-cpu.sh BUILD_DIR [SECONDS] [matchweek options...]   (needs $DISPLAY)
set -euo pipefail
build=${1:?build dir}; shift
seconds=${1:-10}; shift || true
data=$(mktemp -d)
"$build/app/matchweek" --data-dir "$data" "$@" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -rf "$data"' EXIT
sleep 2
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); s0=$(date +%s.%N)
sleep "$seconds"
t1=$(ticks); s1=$(date +%s.%N)
awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s0="$s0" -v s1="$s1" \
  'BEGIN { printf "cpu %.2f s over %.2f s wall: %.1f %% of a core\n", (b-a)/hz, s1-s0, 100*(b-a)/hz/(s1-s0) }'
