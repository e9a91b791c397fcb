#!/usr/bin/env bash
# Usage: check-manpages.sh MAN_DIR ZARNIX ZXLEDIT ZXLC ZXSIM
# The manual pages and the programs' --help texts must name the same options, commands and
# environment variables, so that neither can change without the other.
set -euo pipefail
man_dir=$1 zarnix=$2 zxledit=$3 zxlc=$4 zxsim=$5
status=0

# Options (--name), zxlc's commands and the ZARNIX_ variables a text names, one per line.
help_words() { grep -oE -- '--[a-z][a-z-]*|ZARNIX_[A-Z_]+' | sort -u; }
help_commands() { sed -n '/^Commands:/,/^$/p' | grep -oE '^  [a-z]+ ' | tr -d ' ' | sort -u; }
# groff escapes the dashes; the page's words are read from its source, not its rendering.
page_words() { sed 's/\\-/-/g' "$1" | grep -oE -- '--[a-z][a-z-]*|ZARNIX_[A-Z_]+' | sort -u; }
page_commands() { grep -oE '^\.BI? (dump|convert|check|build|text|export)\b' "$1" | awk '{print $2}' | sort -u; }

compare() { # NAME HELP_WORDS PAGE_WORDS
  local missing extra
  missing=$(comm -23 <(echo "$2") <(echo "$3"))
  extra=$(comm -13 <(echo "$2") <(echo "$3"))
  if [ -n "$missing" ]; then echo "$1: in --help but not in the manual page: $missing"; status=1; fi
  if [ -n "$extra" ]; then echo "$1: in the manual page but not in --help: $extra"; status=1; fi
}

compare zarnix "$("$zarnix" --help | help_words)" "$(page_words "$man_dir/zarnix.6")"
compare zxledit "$("$zxledit" --help | help_words)" "$(page_words "$man_dir/zxledit.6")"
compare zxlc "$("$zxlc" --help | help_words)" "$(page_words "$man_dir/zxlc.1")"
compare "zxlc commands" "$("$zxlc" --help | help_commands)" "$(page_commands "$man_dir/zxlc.1")"
zxsim_help=$({ "$zxsim" --help; "$zxsim" shot --help; "$zxsim" game --help; } | help_words)
compare zxsim "$zxsim_help" "$(page_words "$man_dir/zxsim.1")"

[ $status -eq 0 ] && echo "manual pages agree with --help"
exit $status
