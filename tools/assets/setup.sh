#!/usr/bin/env bash
# Installs what regenerating the media needs, when it is missing: the Debian packages of the
# media tool (with sudo when not run as root), and the vector emoji drawings from the npm
# registry into tools/assets/node_modules, exactly as package-lock.json pins them. Run by
# generate.sh. Building or playing the game needs none of this.
set -euo pipefail
media_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

media_packages=(
  cmake g++ make
  qt6-base-dev qt6-svg-dev   # the painter, JPEG and PNG writers, the SVG renderer
  fontconfig fonts-dejavu-core fonts-cherrybomb fonts-sil-andika   # the lettering
  sox                        # effects, shaping and mixing
  pkg-config libebur128-dev  # loudness as heard (ITU-R BS.1770) and true peaks
  festival festvox-us-slt-hts   # the announcer's voice
)
# npm comes with Debian's own nodejs package; a nodejs from elsewhere brings its own.
command -v npm >/dev/null 2>&1 || media_packages+=(npm)

media_missing=()
for package in "${media_packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    media_missing+=("$package")
  fi
done

if [ ${#media_missing[@]} -gt 0 ]; then
  echo "Installing: ${media_missing[*]}"
  media_sudo=()
  [ "$(id -u)" -eq 0 ] || media_sudo=(sudo)
  "${media_sudo[@]}" apt-get update
  # another installation may hold the lock for a while: wait for it rather than fail
  DEBIAN_FRONTEND=noninteractive "${media_sudo[@]}" apt-get install -y --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${media_missing[@]}"
fi

# `npm ls` fails when a pinned package is missing or of another version.
if ! npm ls --prefix "$media_here" --all >/dev/null 2>&1; then
  echo "Installing the emoji drawings (npm ci in $media_here)"
  npm ci --prefix "$media_here" --no-audit --no-fund
fi
