#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing and benchmarking Tandelo need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
PACKAGES=(
  build-essential cmake ninja-build pkg-config python3
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  # For the application: on a GNOME desktop Qt opens the desktop's own file dialogs through it.
  qt6-gtk-platformtheme
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils fonts-roboto-unhinted desktop-file-utils appstream
  clang-14 libclang-rt-14-dev clang-format-14
  libxcb1-dev xvfb xauth dbus-x11 ccache mold
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
