#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the game (e.g. --seed 7).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMW_BUILD_TESTS=OFF -DMW_BUILD_BENCH=OFF
exec build/app/matchweek "$@"
