#!/usr/bin/env bash
# Usage: check-package.sh BUILD_DIR [DEB]
# The quick proof of the Debian package, for the test run: builds it with CPack (unless DEB is
# given), checks its contents and its desktop files, metainfo and lintian, installs it with
# `dpkg --root` into an empty scratch root, plays and pictures the installed programs headless,
# asks the desktop's MIME database about a level, then removes the package and checks that
# nothing of it is left. The slow proof on a fresh Debian system is prove-on-debian.sh.
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

deb=${2:-}
if [ -z "$deb" ]; then
  (cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null) || fail "cpack failed"
  deb=$(ls "$work"/out/zarnix_*_*.deb)
fi
[ -f "$deb" ] || fail "no package"
name=$(basename "$deb")
[[ $name =~ ^zarnix_[0-9][0-9.]*_[a-z0-9]+\.deb$ ]] || fail "package named $name"

# ---- What the package holds ----
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for f in usr/bin/zarnix usr/bin/zxledit usr/bin/zxlc usr/bin/zxsim \
         usr/share/zarnix/Zarnix.gfx usr/share/zarnix/Level01.zxl usr/share/zarnix/Level01.dmo \
         usr/share/zarnix/Zxs_Expl.wav usr/share/zarnix/Media/Canyon.mid usr/share/zarnix/help/contents.html \
         usr/share/zarnix/icons/zarnix-32.png \
         usr/share/icons/hicolor/16x16/apps/org.zarnix.Zarnix.png \
         usr/share/icons/hicolor/512x512/apps/org.zarnix.Zxledit.png \
         usr/share/icons/hicolor/scalable/apps/org.zarnix.Zarnix.svg \
         usr/share/applications/org.zarnix.Zarnix.desktop usr/share/applications/org.zarnix.Zxledit.desktop \
         usr/share/metainfo/org.zarnix.Zarnix.metainfo.xml usr/share/mime/packages/org.zarnix.Zarnix.xml \
         usr/share/applications/mimeapps.list \
         usr/share/man/man6/zarnix.6.gz usr/share/man/man6/zxledit.6.gz \
         usr/share/man/man1/zxlc.1.gz usr/share/man/man1/zxsim.1.gz \
         usr/share/doc/zarnix/copyright usr/share/doc/zarnix/changelog.gz; do
  grep -qx "./$f" <<<"$contents" || fail "the package lacks /$f"
done
! grep -E 'Zarnix-sheet|Zarnix-preview|Setup\.gfx|/setup-[0-9]+\.png' <<<"$contents" || fail "build-only files packed"
depends=$(dpkg-deb --field "$deb" Depends)
for d in timgm6mb-soundfont libqt6widgets6 libsdl2 libfluidsynth3 libpng16-16; do
  grep -q "$d" <<<"$depends" || fail "Depends lacks $d: $depends"
done

# ---- Validators ----
dpkg-deb --extract "$deb" "$work/x"
desktop-file-validate "$work"/x/usr/share/applications/*.desktop
appstreamcli validate --pedantic --no-net "$work/x/usr/share/metainfo/org.zarnix.Zarnix.metainfo.xml" >/dev/null \
  || fail "appstreamcli validate failed"
command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps.sh installs it)"
lintian --fail-on error "$deb" || fail "lintian reports errors"

# ---- Installed into an empty root ----
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
before=$(cd "$root" && find . | sort)
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(fakeroot)
# The libraries and the sound font are the host's: the scratch root holds only this package.
"${as_root[@]}" dpkg --root="$root" --force-depends --force-not-root --install "$deb" >/dev/null 2>&1 \
  || fail "dpkg cannot install the package"

export XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data XDG_STATE_HOME=$work/home/state
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME"
unset ZARNIX_DATA_DIR
data_before=$(cd "$root/usr/share/zarnix" && find . -printf '%p %s %T@\n' | sort)
cd "$work"
# The installed runner finds its data beside bin/ and plays the first level's demonstration.
"$root/usr/bin/zxsim" run "$root/usr/share/zarnix/Level01.zxl" >/dev/null || fail "installed zxsim cannot play"
"$root/usr/bin/zxsim" shot --start "$work/start.png" >/dev/null || fail "installed zxsim drew no start screen"
"$build/tools/zxsim/zxsim" shot --start "$work/start-build.png" --gfx "$build/data/Zarnix.gfx" >/dev/null
cmp -s <(convert "$work/start.png" rgb:-) <(convert "$work/start-build.png" rgb:-) \
  || fail "the installed start screen differs from the build's"
# The installed game, given a level, starts it at once; its window is pictured without a display.
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy timeout 60 "$root/usr/bin/zarnix" --screenshot "$work/game.png" \
  --after 1500 "$root/usr/share/zarnix/Level03.zxl" >/dev/null 2>&1 || fail "installed game failed"
[ "$(identify -format '%w' "$work/game.png")" -ge 400 ] || fail "no picture of the game"
[ "$(cd "$root/usr/share/zarnix" && find . -printf '%p %s %T@\n' | sort)" = "$data_before" ] \
  || fail "a program wrote into its data directory"
QT_QPA_PLATFORM=offscreen timeout 60 "$root/usr/bin/zxledit" --screenshot "$work/editor.png" --after 500 \
  "$root/usr/share/zarnix/Level03.zxl" >/dev/null 2>&1 || fail "installed editor failed"
[ -s "$work/editor.png" ] || fail "no picture of the editor"

# A level is a Zarnix level by its name and by its magic; the editor opens it, the game is second.
mime_dirs=$root/usr/share
update-mime-database "$root/usr/share/mime" 2>/dev/null
update-desktop-database "$root/usr/share/applications"
cp "$root/usr/share/zarnix/Level01.zxl" "$work/level.zxl"
cp "$root/usr/share/zarnix/Level01.zxl" "$work/level-without-extension"
for f in level.zxl level-without-extension; do
  type=$(XDG_DATA_DIRS=$mime_dirs gio info -a standard::content-type "$work/$f" | awk '/content-type/ {print $2}')
  [ "$type" = application/x-zarnix-level ] || fail "$f is $type"
done
# The desktop offers only programs it finds on the PATH.
handlers=$(PATH=$root/usr/bin:$PATH XDG_DATA_DIRS=$mime_dirs gio mime application/x-zarnix-level)
grep -q "Default application for .application/x-zarnix-level.: org.zarnix.Zxledit.desktop" <<<"$handlers" \
  || fail "the editor does not open levels: $handlers"
grep -q "org.zarnix.Zarnix.desktop" <<<"$handlers" || fail "the game is no handler: $handlers"

# ---- Removed: nothing left but what the desktop's caches made (the triggers remake them) ----
"${as_root[@]}" dpkg --root="$root" --force-not-root --purge zarnix >/dev/null 2>&1 || fail "dpkg cannot remove it"
mkdir -p "$root/usr/share/mime/packages"
update-mime-database "$root/usr/share/mime" 2>/dev/null
update-desktop-database "$root/usr/share/applications"
left=$(cd "$root" && find . | sort | grep -v -E '^\./var/lib/dpkg|^\./usr/share/(mime|applications)(/|$)|^\./usr/share$|^\./usr$' || true)
extra=$(comm -13 <(echo "$before") <(echo "$left"))
[ -z "$extra" ] || fail "left behind: $extra"
[ -z "$(find "$root/usr/share/applications" -name '*.desktop' -o -name mimeapps.list 2>/dev/null)" ] \
  || fail "desktop files left"
! grep -rq zarnix "$root/usr/share/mime" 2>/dev/null || fail "the level type is still known"
echo "check-package: $name builds, validates, installs, plays and goes away"
