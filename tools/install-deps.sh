#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Orvanel need, if missing.
# Usage: tools/install-deps.sh [--tests]
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config python3
  qt6-base-dev qt6-base-dev-tools libxcb1-dev libqt6test6 qt6-image-formats-plugins qt6-qpa-plugins
  libgtest-dev libgmock-dev libbenchmark-dev
  hershey-fonts-data fonts-dejavu-core fonts-dejavu-extra
  clang libclang-rt-14-dev
  xvfb xauth
  locales
)
# With --tests, also the locale under which the tests check that numbers keep the C format.
TEST_LOCALE="de_DE.UTF-8"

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

if [ "${1:-}" = "--tests" ] && ! locale -a 2>/dev/null | grep -qix "${TEST_LOCALE%%.*}.utf8"; then
  echo "Generating the locale $TEST_LOCALE"
  $SUDO sed -i "s/^# *\($TEST_LOCALE UTF-8\)/\1/" /etc/locale.gen
  grep -qx "$TEST_LOCALE UTF-8" /etc/locale.gen || echo "$TEST_LOCALE UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
