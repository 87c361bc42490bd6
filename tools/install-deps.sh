#!/usr/bin/env bash
# Installs the Debian 12 packages that Orvanel needs, if missing.
# Usage: tools/install-deps.sh [run|test|package]
#   run      building and running the program (the default)
#   test     that, plus the test suite, the benchmarks, the fuzzers and the install checks
#   package  that, plus what building the Debian package and checking it need
set -euo pipefail

RUN_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext
  qt6-base-dev libxcb1-dev qt6-wayland qt6-image-formats-plugins zlib1g-dev libpng-dev
  hershey-fonts-data fonts-dejavu-core fonts-dejavu-extra
)
TEST_PACKAGES=(
  python3
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format clang-tidy
  desktop-file-utils appstream man-db
  xvfb xauth openbox xdotool x11-utils libxtst-dev libxdamage-dev
  dbus at-spi2-core python3-pyatspi weston
  librsvg2-bin poppler-utils qpdf libxml2-utils
  locales
  # the references that the element table is compared with
  bodr python3-periodictable python3-pymatgen python3-openbabel
)
# The test set also makes the locale under which the tests check that numbers keep the C format.
TEST_LOCALE="de_DE.UTF-8"

PACKAGE_PACKAGES=(
  debhelper dpkg-dev lintian
)

set_name=${1:-run}
case "$set_name" in
  run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
  test) PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  package) PACKAGES=("${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}") ;;
  *) echo "usage: $0 [run|test|package]" >&2; exit 2 ;;
esac

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq "${missing[@]}"
fi

if [ "$set_name" = "test" ] && ! locale -a 2>/dev/null | grep -qix "${TEST_LOCALE%%.*}.utf8"; then
  echo "Generating the locale $TEST_LOCALE"
  $SUDO sed -i "s/^# *\($TEST_LOCALE UTF-8\)/\1/" /etc/locale.gen
  grep -qx "$TEST_LOCALE UTF-8" /etc/locale.gen || echo "$TEST_LOCALE UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
