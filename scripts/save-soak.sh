#!/usr/bin/env bash
# The crash-during-save test at length: a child process saving a career in a loop is killed at
# random moments KILLS times (default 2000); after every kill the slot must load as the old or
# the new career, and the leftovers must be swept. The suite runs the same test with 40 kills.
# Usage: scripts/save-soak.sh [KILLS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-2000}
build=${2:-build}
[ -x "$build/tests/test_game_data" ] || cmake --build "$build" --target test_game_data
MATCHWEEK_SAVE_KILLS=$kills "$build/tests/test_game_data" \
  --gtest_filter='SaveFiles.KilledWhileSavingTheSlotAlwaysLoadsAsTheOldOrTheNewCareer'
