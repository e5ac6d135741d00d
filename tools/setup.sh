#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and be tested, when they are
# missing (with sudo when not run as root). Sourced by run.sh and test.sh.
set -euo pipefail

park_packages=(
  g++ cmake make pkg-config
  qt6-base-dev libgl-dev
  libsdl2-mixer-dev timgm6mb-soundfont
  fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev
  libebur128-dev   # the assets test measures the sounds' loudness with it
  xvfb xauth libxtst-dev
)

park_missing=()
for package in "${park_packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    park_missing+=("$package")
  fi
done

if [ ${#park_missing[@]} -gt 0 ]; then
  echo "Installing: ${park_missing[*]}"
  park_sudo=()
  [ "$(id -u)" -eq 0 ] || park_sudo=(sudo)
  "${park_sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${park_sudo[@]}" apt-get install -y --no-install-recommends "${park_missing[@]}"
fi
