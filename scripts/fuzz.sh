#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz) and runs each for SECONDS (default 60):
# fuzz_slot (slot files), fuzz_prefs (prefs.json) and fuzz_content (the content files). Each
# starts from its seeds (fuzz/seeds/<name>, the content target from the shipped content) and
# first replays its regression cases (fuzz/regressions/<name>/); a crash stops the run and its
# input is left as build-fuzz/crash-<target>-* to be added to fuzz/regressions/<name>/ once fixed.
# Usage: scripts/fuzz.sh [SECONDS] [slot|prefs|content ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(slot prefs content)

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMW_FUZZ=ON -DMW_WERROR=ON \
    -DMW_BUILD_TESTS=OFF -DMW_BUILD_BENCH=OFF >/dev/null
fi
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"

# The content target's seeds: each shipped file behind the byte that picks it.
content_seeds=build-fuzz/seeds/content
rm -rf "$content_seeds" && mkdir -p "$content_seeds"
i=0
for f in languages leagues transfers settings; do
  { printf "\\x0$i"; cat "content/$f.json"; } >"$content_seeds/$f"
  i=$((i + 1))
done

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for t in "${targets[@]}"; do
  seeds=fuzz/seeds/$t
  [ "$t" = content ] && seeds=$content_seeds
  corpus=build-fuzz/corpus/$t
  mkdir -p "$corpus" "fuzz/regressions/$t"
  if compgen -G "fuzz/regressions/$t/*" >/dev/null; then
    build-fuzz/fuzz/fuzz_$t fuzz/regressions/$t/* >/dev/null 2>&1 ||
      { echo "fuzz: fuzz_$t fails on a regression case (fuzz/regressions/$t)" >&2; build-fuzz/fuzz/fuzz_$t fuzz/regressions/$t/*; }
  fi
  log=build-fuzz/fuzz_$t.log
  if ! build-fuzz/fuzz/fuzz_$t -max_total_time="$seconds" -max_len=1200000 -rss_limit_mb=2048 \
      -artifact_prefix="build-fuzz/crash-$t-" "$corpus" "$seeds" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "fuzz: fuzz_$t crashed; the input is build-fuzz/crash-$t-*" >&2
    exit 1
  fi
  # The last status line: executions and executions per second.
  line=$(grep -E "^#[0-9]+.*exec/s" "$log" | tail -n 1 || true)
  runs=$(sed -n 's/^#\([0-9]*\).*/\1/p' <<<"$line")
  rate=$(sed -n 's/.*exec\/s: \([0-9]*\).*/\1/p' <<<"$line")
  echo "fuzz_$t: ${runs:-?} runs in ${seconds}s, ${rate:-?} exec/s, no crash"
done
