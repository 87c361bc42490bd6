#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Orvanel need, if missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config python3
  qt6-base-dev qt6-base-dev-tools libxcb1-dev libqt6test6 qt6-image-formats-plugins qt6-qpa-plugins
  libgtest-dev libgmock-dev libbenchmark-dev
  hershey-fonts-data fonts-dejavu-core fonts-dejavu-extra
  clang libclang-rt-14-dev
  xvfb xauth
  librsvg2-bin poppler-utils qpdf libxml2-utils
)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}"
