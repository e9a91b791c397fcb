#!/bin/sh
# Lays out the installation medium: the installer, its script, its background picture and the
# game's files, side by side as they will lie in the installation folder (the tunes in Media/).
#
#   make_medium.sh --data DIR --out DIR --mscompress PROGRAM [--installer FILE] PROGRAM...
#
# What goes on it:
#   - the programs given (the game, the level editor), copied;
#   - from the data directory: Zarnix.gfx, the numbered levels and their demonstrations, the sound
#     effects, the tunes of Media/, the help pages of help/ and the programs' icons of icons/,
#     all without their folders (the help pages link each other by bare names, so they work side
#     by side with everything else);
#   - the graphics file, the sounds and the tunes compressed the DOS way: the last character of the
#     name becomes "_" and is kept in the file's header, and the script marks them "CMP"; the tunes
#     keep their folder Media/ (the game looks for its default tune there), which the script names
#     as "Media\Canyon.mi_" and setup makes in the installation folder;
#   - the installer itself, so that the menu's "Uninstall Zarnix" item can run it from there;
#   - "SETUP.INI" with the space all files need once installed, and "Setup.gfx".
# The script's limits are checked here, so a medium the installer would read wrongly is never made.
set -eu

data= out= mscompress= installer=
while [ $# -gt 0 ]; do
  case "$1" in
    --data) data=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --mscompress) mscompress=$2; shift 2 ;;
    --installer) installer=$2; shift 2 ;;
    --) shift; break ;;
    -*) echo "make_medium: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
[ -n "$data" ] && [ -n "$out" ] && [ -n "$mscompress" ] || { echo "make_medium: --data, --out and --mscompress are needed" >&2; exit 2; }

fail() { echo "make_medium: $*" >&2; exit 1; }

work="$out.part"
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
files="$work/.files"     # one line per installed file: medium name, value in [Dateien]
: > "$files"
needed=0

size_of() { wc -c < "$1" | tr -d ' '; }

# The installer reads key names through one 9999-byte buffer and copies names into one directory.
check_name() {
  case "$1" in
    *[\\/:=]* | \;* | \[* | " "* | *" " | "") fail "\"$1\" cannot be a file name of the script" ;;
  esac
}

add_copied() { # source
  name=$(basename "$1")
  check_name "$name"
  cp "$1" "$work/$name"
  printf '%s=COPY\n' "$name" >> "$files"
  needed=$((needed + $(size_of "$1")))
}

add_compressed() { # source [folder]
  name=$(basename "$1")
  folder=${2:-}
  check_name "$name"
  size=$(size_of "$1")
  # mscompress mis-codes very short files; those are copied as they are.
  if [ "$size" -lt 64 ] && [ -z "$folder" ]; then add_copied "$1"; return; fi
  case "$name" in *.*) ;; *) fail "\"$name\" has no extension: its compressed name would not expand" ;; esac
  last=$(printf '%s' "$name" | tail -c 1)
  packed="$(printf '%s' "$name" | sed 's/.$//')_"
  cp "$1" "$work/.pack"
  "$mscompress" "$work/.pack"
  rm "$work/.pack"
  # mscompress appends "_" and keeps no character; the DOS tools keep it at byte 9.
  printf '%s' "$last" | dd of="$work/.pack_" bs=1 seek=9 conv=notrunc status=none
  if [ -n "$folder" ]; then
    mkdir -p "$work/$folder"
    mv "$work/.pack_" "$work/$folder/$packed"
    printf '%s\\%s=CMP\n' "$folder" "$packed" >> "$files"
  else
    mv "$work/.pack_" "$work/$packed"
    printf '%s=CMP\n' "$packed" >> "$files"
  fi
  needed=$((needed + size))
}

for program in "$@"; do
  [ -f "$program" ] || fail "program $program is missing"
  add_copied "$program"
done

if [ -n "$installer" ]; then
  [ -f "$installer" ] || fail "installer $installer is missing"
  [ "$(basename "$installer")" = setup ] || fail "the installer must be called setup"
  add_copied "$installer"
fi

[ -f "$data/Zarnix.gfx" ] || fail "$data/Zarnix.gfx is missing"
add_compressed "$data/Zarnix.gfx"
for f in "$data"/Level[0-9][0-9].zxl "$data"/Level[0-9][0-9].dmo; do
  if [ -f "$f" ]; then add_copied "$f"; fi
done
for f in "$data"/Zxs_*.wav; do
  if [ -f "$f" ]; then add_compressed "$f"; fi
done
for f in "$data"/Media/*.mid; do
  if [ -f "$f" ]; then add_compressed "$f" Media; fi
done
for f in "$data"/help/*; do
  if [ -f "$f" ]; then add_copied "$f"; fi
done
for program in "$@"; do
  icon="$data/icons/$(basename "$program")-256.png"
  if [ -f "$icon" ]; then add_copied "$icon"; fi
done

duplicates=$(cut -d= -f1 "$files" | sort | uniq -d)
[ -z "$duplicates" ] || fail "two files would share the name $duplicates"
keylist=$(cut -d= -f1 "$files" | awk '{ n += length($0) + 1 } END { print n + 1 }')
[ "$keylist" -le 9999 ] || fail "the key names of [Dateien] need $keylist bytes; the installer reads 9999"

# The Start Menu items: the key is the command line with %s for the directories (flag 1: the
# installation directory only; otherwise the system's program directory, then the installation's).
items="$work/.items"
printf '%%szarnix=Zarnix,1\n' > "$items"
for program in "$@"; do
  if [ "$(basename "$program")" = zxledit ]; then printf '%%szxledit=Level Editor,1\n' >> "$items"; fi
done
# The game shows its own help window: no browser or help program is needed.
if [ -f "$data/help/contents.html" ]; then printf '%%szarnix --help-window=Zarnix Help,1\n' >> "$items"; fi
if [ -n "$installer" ]; then printf '%%ssetup --remove=Uninstall Zarnix,1\n' >> "$items"; fi

space=$needed
[ ${#space} -le 18 ] || fail "the space needed does not fit the 18 characters the installer reads"

crlf() { sed 's/$/\r/'; }
{
  printf '[Applikation]\n'
  printf 'Name=Zarnix\n'
  printf 'Name2=Zarnix\n'
  printf 'NameShort=Zarnix\n'
  printf 'NameExe=zarnix\n'
  printf 'Pfad=C:\\Games\\Zarnix\n'
  printf 'Benoetigter Speicherplatz=%s\n' "$space"
  printf 'Gruppenname=Zarnix\n'
  printf '\n[Dateien]\n'
  cat "$files"
  printf '\n[Programmsymbole]\n'
  cat "$items"
} | crlf > "$work/SETUP.INI"
rm "$files" "$items"

if [ -f "$data/Setup.gfx" ]; then cp "$data/Setup.gfx" "$work/Setup.gfx"; fi

trap - EXIT
rm -rf "$out"
mv "$work" "$out"
echo "make_medium: $(ls "$out" | wc -l | tr -d ' ') files in $out, $space bytes once installed"
