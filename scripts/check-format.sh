#!/bin/bash
# Fails, naming them, when clang-format (Debian's clang-format 14, as in CI) would change any of
# the tracked C++ files; `.clang-format` at the top says how. Nothing is rewritten: to mend a file,
# run `clang-format -i FILE`. CLANG_FORMAT names another binary.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 2
format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" > /dev/null; then
  echo "check-format: $format not found" >&2
  exit 2
fi

# Every tracked source and header; nothing in the tree is generated or someone else's.
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
if [ "${#files[@]}" -eq 0 ]; then
  echo "check-format: no tracked C++ files" >&2
  exit 2
fi

# Without -Werror a dry run exits 0 whatever it would change, so a non-zero exit is clang-format
# failing (a crash, a bad style file); the files it would change are named in its warnings.
report=$(printf '%s\0' "${files[@]}" | xargs -0 -n 100 "$format" --dry-run 2>&1)
status=$?
mapfile -t changed < <(grep -o -E '^[^:]+:[0-9]+:[0-9]+: warning: .*\[-Wclang-format-violations\]' <<< "$report" |
  cut -d: -f1 | sort -u)

if [ "$status" -ne 0 ]; then
  echo "check-format: $format failed:" >&2
  grep -E ': error: |^Stack dump:|Assertion .* failed' <<< "$report" | sort -u | head -20 >&2
fi
if [ "${#changed[@]}" -gt 0 ]; then
  echo "check-format: $format would change ${#changed[@]} of ${#files[@]} files:" >&2
  printf '  %s\n' "${changed[@]}" >&2
fi
[ "$status" -eq 0 ] && [ "${#changed[@]}" -eq 0 ] || exit 1
echo "check-format: all ${#files[@]} files as clang-format writes them"
