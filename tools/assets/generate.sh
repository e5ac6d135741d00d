#!/bin/sh
# Regenerates the park's media: builds the media tool (in tools/assets/build, outside assets/)
# and writes every file of tools/assets/manifest into assets/, and the main menu's design
# pictures into src/menu/design/.
#   tools/assets/generate.sh            every file
#   tools/assets/generate.sh NAME...    only these files
# Needs (Debian packages): cmake g++ qt6-base-dev fonts-noto-color-emoji fonts-cherrybomb
# fonts-sil-andika sox, and festival with festvox-us-slt-hts (or espeak-ng) for the voices.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

missing=""
for tool in cmake c++ sox; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
if ! command -v text2wave >/dev/null 2>&1 && ! command -v espeak-ng >/dev/null 2>&1; then
    missing="$missing text2wave-or-espeak-ng"
fi
fonts=$(fc-list : family 2>/dev/null || true)
for font in "Noto Color Emoji:fonts-noto-color-emoji" "Cherry Bomb:fonts-cherrybomb" "Andika:fonts-sil-andika"; do
    printf '%s\n' "$fonts" | grep -q "${font%%:*}" || missing="$missing ${font#*:}"
done
if [ -n "$missing" ]; then
    echo "generate.sh: missing:$missing" >&2
    echo "  sudo apt-get install cmake g++ qt6-base-dev fonts-noto-color-emoji fonts-cherrybomb fonts-sil-andika" \
        "sox festival festvox-us-slt-hts" >&2
    exit 1
fi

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
