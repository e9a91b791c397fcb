#!/usr/bin/env bash
# Usage: prove-on-debian.sh DEB [ROOT]
# The slow proof, as root, with the network: a fresh Debian 12 system made by debootstrap (in ROOT,
# default a temporary folder), the package installed there by apt with its dependencies, the game
# and the runner started headless, a level's type and handler asked, and the package purged with
# nothing of it left. The mirror is the one this machine's apt uses.
set -euo pipefail
deb=$(realpath "$1")
root=${2:-$(mktemp -d /var/tmp/zarnix-proof.XXXXXX)}
fail() { echo "prove-on-debian: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "run as root (debootstrap and chroot)"
command -v debootstrap >/dev/null || fail "debootstrap is not installed"

# The first Debian archive in the machine's apt sources (one-line or deb822 format).
# (Missing files are normal: cat's complaint must not end the script.)
mirror=$( (cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true) | awk '$1 == "deb" {print $2; exit}')
if [ -z "$mirror" ]; then
  mirror=$( (cat /etc/apt/sources.list.d/*.sources 2>/dev/null || true) | awk '$1 == "URIs:" {print $2; exit}')
fi
[ -n "$mirror" ] || fail "no apt mirror found in /etc/apt"

if [ ! -x "$root/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase bookworm "$root" "$mirror" >/dev/null
fi
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
mount --bind /proc "$root/proc"
trap 'umount "$root/proc"' EXIT

cp "$deb" "$root/tmp/zarnix.deb"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/zarnix.deb \
  shared-mime-info desktop-file-utils libglib2.0-bin >/dev/null
before=$(in_root find /usr /etc /var/lib/dpkg/info -xdev | sort) # with the package's dependencies

in_root sh -c 'cd /tmp && zxsim run /usr/share/zarnix/Level01.zxl >/dev/null && zxsim shot --start /tmp/start.png' \
  || fail "installed zxsim failed"
in_root env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=/tmp/cfg timeout 60 \
  zarnix --screenshot /tmp/game.png --after 1500 /usr/share/zarnix/Level03.zxl || fail "installed game failed"
[ -s "$root/tmp/start.png" ] && [ -s "$root/tmp/game.png" ] || fail "no pictures"
type=$(in_root gio info -a standard::content-type /usr/share/zarnix/Level01.zxl | awk '/content-type/ {print $2}')
[ "$type" = application/x-zarnix-level ] || fail "a level is $type"
in_root gio mime application/x-zarnix-level | grep -q "Default application.*org.zarnix.Zxledit.desktop" \
  || fail "the editor is not the levels' default"

in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq zarnix >/dev/null
after=$(in_root find /usr /etc /var/lib/dpkg/info -xdev | sort)
left=$(comm -13 <(echo "$before") <(echo "$after"))
[ -z "$left" ] || fail "left behind: $left"
in_root find / -xdev -iname '*zarnix*' -not -path '/tmp/*' | grep . && fail "files named zarnix remain"
echo "prove-on-debian: installed, played, opened a level and purged on a fresh Debian 12 in $root"
