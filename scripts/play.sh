#!/usr/bin/env bash
# Installs what is needed, builds Zarnix and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)"

data=build/data
shots=build/shots
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/game/shell/qt/zarnix "$@"
fi
# No display to open a window on: the headless runner plays the first level's demonstration
# exactly as the game would and saves pictures of the window.
echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so the game window cannot open."
echo "Instead the headless runner zxsim plays the demonstration of $data/Level01.zxl as the game"
echo "draws it, and saves the window every 100 ticks in $shots/."
rm -rf "$shots"
build/tools/zxsim/zxsim run "$data/Level01.zxl" --png "$shots" --every 100 >/dev/null
build/tools/zxsim/zxsim shot --start "$shots/start.png"
echo "Pictures: $(ls "$shots" | tr '\n' ' ')"
