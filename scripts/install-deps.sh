#!/usr/bin/env bash
# Installs every Debian package Zarnix needs to build, test and run. Does nothing when all are
# present, so it is safe to call before every build.
set -euo pipefail

packages=(
  # toolchain and tests
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libfuzzer-14-dev libclang-rt-14-dev
  # the house style, checked by scripts/check-format.sh
  clang-format
  # windows, dialogs, menus
  qt6-base-dev
  # sound effects and joystick; MIDI music; audio CD and ripped tracks
  libsdl2-dev libfluidsynth-dev timgm6mb-soundfont fluidsynth
  libcdio-dev libcdio-paranoia-dev libsndfile1-dev
  # installer: compressed files and menu entries; menu entries started as the desktop does
  # (gio), the started windows found and pictured on a virtual screen (xdotool, imagemagick)
  libmspack-dev mscompress desktop-file-utils libglib2.0-bin xdotool imagemagick
  # content generator: font glyphs; PNG files with alpha and compression; the level figures
  # script reads the solver's JSON
  libfreetype-dev fonts-dejavu-core libpng-dev jq
  # the Debian package: built by CPack (dpkg-shlibdeps), validated, installed into a scratch root
  # (fakeroot when not root) and asked for its MIME type; debootstrap for the slow proof only
  dpkg-dev fakeroot lintian appstream shared-mime-info debootstrap
  # looking at what the programs show, headless and under a virtual display with a window manager
  xvfb xauth sox openbox xdotool x11-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "Packages installed."
