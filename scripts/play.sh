#!/usr/bin/env bash
# Installs what is needed, builds Zarnix and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)"

data=build/data
# The game's window arrives with the game program; until then the headless runner plays the
# sample level and prints the game state after its last tick as JSON.
echo "The game window is not built yet: this is the headless runner zxsim playing $data/Sample.zxl for 200 ticks."
build/tools/zxsim/zxsim run "$data/Sample.zxl" --ticks 200
