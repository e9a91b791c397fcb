#!/bin/bash
# Runs the solver over every level on 20 seeds and writes the table of their figures into
# content/levels/README.md, between the two level-figures marker comments, with each level's
# difficulty (the measure is stated in that README). Levels and zxsolve come from a build
# directory (default: build). The solver's answers are kept in BUILD/level-figures/LevelNN.json;
# with --reuse a level whose answer is newer than its built level is not solved again, so the
# table can be written anew in seconds after the measure or the layout changed.
#
#   scripts/level-figures.sh [--reuse] [--budget SECONDS] [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
reuse=0
budget=30
build=""
while [ $# -gt 0 ]; do
  case "$1" in
    --reuse) reuse=1 ;;
    --budget) budget=$2; shift ;;
    -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) build=$1 ;;
  esac
  shift
done
build=$(realpath "${build:-$root/build}")
solver="$build/tools/zxsolve/zxsolve"
readme="$root/content/levels/README.md"
seeds=20
command -v jq >/dev/null || { echo "level-figures: needs jq (scripts/install-deps.sh installs it)" >&2; exit 2; }
[ -x "$solver" ] || { echo "level-figures: no $solver (cmake --build $build --target zxsolve)" >&2; exit 2; }
mkdir -p "$build/level-figures"

# A header line's words after its keyword, or the default.
header() { awk -v key="$2" '$1 == key { $1 = ""; sub(/^ /, ""); print; exit }' "$1"; }

rows=""
for text in "$root"/content/levels/Level[0-9]*.txt; do
  name=$(basename "$text" .txt)
  level="$build/data/$name.zxl"
  answer="$build/level-figures/$name.json"
  [ -f "$level" ] || { echo "level-figures: $level is not built (target zx_levels)" >&2; exit 2; }
  if [ "$reuse" = 0 ] || [ ! -s "$answer" ] || [ "$answer" -ot "$level" ]; then
    echo "level-figures: solving $name on $seeds seeds, $budget s each at most" >&2
    # Exit code 1 only says that some seed was not won; the figures show which.
    "$solver" "$level" --seeds "$seeds" --time-limit "$budget" --json > "$answer.new" || [ $? = 1 ]
    mv "$answer.new" "$answer"
  fi
  size=$(awk '/^map$/ { m = 1; next } m && NF == 0 { exit } m { w = length($0); h++ } END { print w "×" h }' "$text")
  mission=$(header "$text" mission); mission=${mission:-none}
  time=$(header "$text" time); time=${time:-none}
  # The level's time limit in ms, for the time pressure: M:SS or N ms.
  limit_ms=$(awk -v t="$time" 'BEGIN {
    if (t ~ /^[0-9]+:[0-9][0-9]$/) { split(t, p, ":"); print (p[1] * 60 + p[2]) * 1000 }
    else if (t ~ / ms$/) { print t + 0 } else { print 0 } }')
  row=$(jq -r --arg name "$name" --arg size "$size" --arg mission "$mission" --arg time "$time" \
    --argjson limit "$limit_ms" '
    def median: sort | if length == 0 then null else .[((length - 1) / 2 | floor)] end;
    def fixed(d): (. * pow(10; d) | round) / pow(10; d);
    [.seeds[] | select(.result == "found")] as $won
    | ($won | map(.ticks) | median) as $ticks
    | ($won | map(.moves) | median) as $moves
    | ($won | map(.wait_ticks) | median) as $waits
    | (.seeds | map(.states) | median) as $states
    | (.seeds | map(.seconds) | median) as $seconds
    | ($won | map(.slack_ms) | map(select(. != null)) | median) as $slack
    | (if $limit > 0 and $slack != null then 1 - $slack / $limit else 0 end) as $pressure
    | (10 * (($states + 1) | log10) + ($ticks // 0) / 100 + 10 * $pressure + 5 * (.of - .won)) as $difficulty
    | "| \($name) | \($size) | \($mission) | \($time) | \(.won) of \(.of) | \($ticks // "–") | "
      + "\($moves // "–") / \($waits // "–") | \($states) | \($seconds | fixed(2)) | "
      + "\(if $slack == null then "–" else ($slack / 1000 | fixed(1) | tostring) + " s" end) | "
      + "\($difficulty | fixed(1)) |"' "$answer")
  rows+="$row"$'\n'
done

table="<!-- level-figures begin: written by scripts/level-figures.sh, do not edit by hand -->
Figures of \`zxsolve --seeds $seeds --time-limit $budget\` (medians over the seeds won; states and
seconds over all $seeds seeds):

| level | size | mission | time | seeds won | ticks | moves / waits | states | seconds | slack | difficulty |
|---|---|---|---|---|---|---|---|---|---|---|
${rows}<!-- level-figures end -->"

grep -q '^<!-- level-figures begin' "$readme" && grep -q '^<!-- level-figures end -->' "$readme" ||
  { echo "level-figures: $readme has no level-figures markers" >&2; exit 2; }
awk -v table="$table" '
  /^<!-- level-figures begin/ { print table; skip = 1; next }
  /^<!-- level-figures end -->/ { skip = 0; next }
  !skip { print }' "$readme" > "$readme.new"
mv "$readme.new" "$readme"
echo "level-figures: $(printf '%s' "$rows" | grep -c '^|') levels in content/levels/README.md" >&2
