#!/bin/bash
# Writes how each solution's replay ends beside it (content/solutions/LevelNN.end), from the
# levels and zxdemo of a build directory (default: build). Run it after a change to the rules
# that is meant to change how the solutions end, and review the diff before committing it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
for solution in "$root"/content/solutions/Level[0-9]*.txt; do
  name=$(basename "$solution" .txt)
  "$build/tools/zxdemo/zxdemo" end "$build/data/$name.zxl" "$solution" > "$root/content/solutions/$name.end.new"
  mv "$root/content/solutions/$name.end.new" "$root/content/solutions/$name.end"
done
echo "written: $(ls "$root"/content/solutions/*.end | wc -l) end states in content/solutions"
