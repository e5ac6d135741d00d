#!/bin/sh
# Regenerates the park's media: builds the media tool (in tools/assets/build, outside assets/)
# and writes every file of tools/assets/manifest into assets/, and the main menu's design
# pictures into src/menu/design/.
#   tools/assets/generate.sh            every file
#   tools/assets/generate.sh NAME...    only these files
# setup.sh installs what this needs (Debian packages, and the emoji drawings from npm).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

bash "$here/setup.sh"

# PARK_MEDIA_BUILD chooses another build folder, so that two people can generate at once.
build=${PARK_MEDIA_BUILD:-$here/build}
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel
mkdir -p "$root/assets"
# Pictures are drawn without a screen; Qt wants a private runtime folder even so.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    export XDG_RUNTIME_DIR
fi
QT_QPA_PLATFORM=offscreen "$build/park_media" "$here/manifest" "$root/assets" \
    --design "$root/src/menu/design" "$@"
