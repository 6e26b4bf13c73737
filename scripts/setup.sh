#!/usr/bin/env bash
# Installs the Debian packages Kavrino builds, runs and tests with, when any is missing.
# Idempotent: with everything present it changes nothing and needs no network.
set -euo pipefail

packages=(
  # build
  cmake g++ pkg-config libgtk2.0-dev qtbase5-dev libgl-dev libglu1-mesa-dev libx11-dev
  libfreetype-dev libfontconfig-dev zlib1g-dev libpng-dev libjpeg62-turbo-dev libexpat1-dev
  libpugixml-dev libcurl4-openssl-dev libmariadb-dev libgtest-dev libgmock-dev libbenchmark-dev
  clang-format libqt5x11extras5-dev ccache lld
  # run time (qttranslations5-l10n: Qt's own dialog texts in the user's language)
  libmariadb3 libgl1-mesa-dri qttranslations5-l10n
  # tests (locales: the definitions de_DE.UTF-8 is made from; gettext: msgfmt checks the .po files)
  clang libclang-rt-14-dev xvfb xauth xdotool imagemagick mariadb-server libcpp-httplib-dev
  libxml2-utils w3c-sgml-lib librsvg2-bin python3-networkx python3-igraph locales gettext
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# A locale with a decimal comma, for the tests that numbers in files ignore the user's locale.
needs=("${missing[@]}")
locale -a 2>/dev/null | grep -qix 'de_DE.utf8' || needs+=(de_DE.UTF-8)
[ ${#needs[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup.sh: these are missing and neither root nor sudo is available: ${needs[*]}" >&2
  exit 1
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if [ "${needs[-1]}" = de_DE.UTF-8 ]; then
  echo "Generating the locale de_DE.UTF-8"
  "${as_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
