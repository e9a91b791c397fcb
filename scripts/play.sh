#!/usr/bin/env bash
# Installs what is needed, builds Zarnix and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)"

data=build/data
# The game's window arrives with the game program; until then this plays the sample level
# headless and shows what the level holds.
echo "The game window is not built yet: checking the sample level $data/Sample.zxl headless."
build/tools/zxlc/zxlc check "$data/Sample.zxl"
