#!/usr/bin/env bash
# Installs the Debian 12 packages Mendfill builds and tests with, when any is missing.
set -euo pipefail
packages=(cmake g++ make pkg-config qtbase5-dev libqt5svg5-dev qttools5-dev qttools5-dev-tools
    qt5-image-formats-plugins libopencv-core-dev libopencv-imgproc-dev libexiv2-dev
    libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core xvfb xauth)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
