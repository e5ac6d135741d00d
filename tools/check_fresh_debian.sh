#!/usr/bin/env bash
# Tries the README's two commands as a new user would on a fresh Debian 12: makes a minimal
# bookworm tree with debootstrap (the mirror read from this machine's apt sources), clones the
# committed main of this repository into it, runs ./test.sh inside the tree, then ./run.sh on
# an X server of its own (Xvfb at 1024x768) and takes a screenshot of the main menu.
#
# Run it as root whenever the set-up, the dependencies or the sanitizer options change: the
# development machine has packages a fresh one lacks, so it cannot show what a new user meets.
# A full run downloads the base system and every dependency and takes a good while.
#
# Usage: tools/check_fresh_debian.sh [--reuse-base] [--patch FILE] [WORK_DIR]
#   WORK_DIR      holds the base tree, the tree the commands run in and the screenshot
#                 (default /tmp/park-fresh-debian)
#   --reuse-base  starts from the base tree a previous run made instead of a new debootstrap
#                 (the tree the commands run in is always a new copy of it)
#   --patch FILE  applies a diff to the clone before the commands run, to try a change that
#                 is not committed yet
# Exits non-zero when either command fails; prints the screenshot's path.
set -euo pipefail

clone_in_tree=/root/fairground
menu_wait_seconds=8

usage() {
  sed -n '/^# Usage:/,/^[^#]/p' "$0" | sed -n 's/^# \{0,1\}//p'
  exit "${1:-2}"
}

# The URI of the first enabled "deb" source for bookworm itself, in the one-line format.
mirror_from_list_files() {
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    sed -E 's/#.*//; s/\[[^]]*\]//' |
    awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }'
}

# The same in the deb822 format: stanzas of "Key: value" lines, separated by blank lines.
mirror_from_sources_files() {
  cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
    awk '
      function has_word(list, word) { return (" " list " ") ~ (" " word " ") }
      function end_stanza() {
        if (!found && has_word(field["types"], "deb") && has_word(field["suites"], "bookworm") &&
            field["enabled"] !~ /no/) {
          split(field["uris"], uris, " ")
          print uris[1]
          found = 1
        }
        delete field
      }
      /^[[:space:]]*#/ { next }
      /^[[:space:]]*$/ { end_stanza(); next }
      {
        key = tolower($1); sub(/:$/, "", key)
        $1 = ""; sub(/^ +/, "")
        field[key] = $0
      }
      END { end_stanza() }'
}

debian_mirror() {
  local mirror
  mirror=$(mirror_from_list_files)
  [ -n "$mirror" ] || mirror=$(mirror_from_sources_files)
  if [ -z "$mirror" ]; then
    echo "No bookworm source found in this machine's apt sources." >&2
    exit 1
  fi
  echo "$mirror"
}

ensure_debootstrap() {
  command -v debootstrap >/dev/null && return
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap
}

unmount_system_folders() {
  local folder
  for folder in sys dev proc; do
    if mountpoint -q "$tree/$folder"; then
      umount -R "$tree/$folder" || umount -Rl "$tree/$folder"
    fi
  done
}

mount_system_folders() {
  mount -t proc proc "$tree/proc"
  mount --rbind /dev "$tree/dev"
  mount --make-rslave "$tree/dev"
  mount -t sysfs sysfs "$tree/sys"
}

remove_tree() {
  unmount_system_folders
  rm -rf --one-file-system "$tree"
}

make_base_tree() {
  if [ "$reuse_base" = yes ] && [ -e "$base_done" ]; then
    echo "== Reusing the base tree in $base"
    return
  fi
  rm -rf --one-file-system "$base" "$base_done"
  local mirror
  mirror=$(debian_mirror)
  echo "== Making a minimal bookworm tree from $mirror"
  ensure_debootstrap
  debootstrap --variant=minbase bookworm "$base" "$mirror"
  touch "$base_done"
}

clone_project() {
  echo "== Cloning the committed main of $repo"
  git clone --quiet --no-hardlinks --branch main "$repo" "$tree$clone_in_tree"
  git -C "$tree$clone_in_tree" log -1 --format='   at %h %s'
  if [ -n "$patch" ]; then
    echo "== Applying $patch to the clone"
    git -C "$tree$clone_in_tree" apply "$patch"
  fi
}

# Runs a command line in the clone inside the tree, with a new user's plain environment.
in_tree() {
  chroot "$tree" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c "cd $clone_in_tree && $1"
}

# Inside the tree: an X server of its own (-displayfd picks a free display), ./run.sh on it,
# and once the program's window has been up for a while, a picture of the whole screen.
menu_screenshot_commands=$(cat <<EOF
set -euo pipefail
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends imagemagick >/dev/null
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>/tmp/display 2>/tmp/xvfb.log &
xvfb_pid=\$!
app_pid=
trap 'kill \$app_pid \$xvfb_pid 2>/dev/null; wait' EXIT
for _ in \$(seq 100); do [ -s /tmp/display ] && break; sleep 0.1; done
export DISPLAY=:\$(cat /tmp/display)
./run.sh >/tmp/run.log 2>&1 &
app_pid=\$!
# run.sh installs and builds first, then becomes the program itself.
until [[ "\$(readlink /proc/\$app_pid/exe 2>/dev/null)" == */build/fairground ]]; do
  if ! kill -0 \$app_pid 2>/dev/null; then
    cat /tmp/run.log; echo "./run.sh ended before the program started." >&2; exit 1
  fi
  sleep 1
done
sleep $menu_wait_seconds
if ! kill -0 \$app_pid 2>/dev/null; then
  cat /tmp/run.log; echo "The program ended by itself." >&2; exit 1
fi
import -window root /tmp/menu.png
tail -n 20 /tmp/run.log
EOF
)

run_step() {
  local name=$1 commands=$2 started=$SECONDS
  echo "== $name"
  if in_tree "$commands"; then
    echo "== $name passed ($((SECONDS - started)) s)"
  else
    echo "== $name FAILED ($((SECONDS - started)) s)"
    return 1
  fi
}

reuse_base=no
patch=
while [ $# -gt 0 ]; do
  case $1 in
    --reuse-base) reuse_base=yes ;;
    --patch) [ $# -ge 2 ] || usage; patch=$(realpath "$2"); shift ;;
    -h|--help) usage 0 ;;
    -*) usage ;;
    *) break ;;
  esac
  shift
done
[ $# -le 1 ] || usage
[ "$(id -u)" -eq 0 ] || { echo "Run it as root (debootstrap, mount and chroot need it)." >&2; exit 1; }

work=$(realpath -m "${1:-/tmp/park-fresh-debian}")
base=$work/base
base_done=$work/base.done
tree=$work/tree
screenshot=$work/menu.png
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)

mkdir -p "$work"
trap unmount_system_folders EXIT
trap 'exit 130' INT TERM

make_base_tree
echo "== Copying the base tree to $tree"
remove_tree
cp -a "$base" "$tree"
clone_project
mount_system_folders

failures=0
run_step "./test.sh" "./test.sh" || failures=$((failures + 1))
rm -f "$screenshot"
run_step "./run.sh and the menu's screenshot" "$menu_screenshot_commands" || failures=$((failures + 1))
if [ -e "$tree/tmp/menu.png" ]; then
  cp "$tree/tmp/menu.png" "$screenshot"
  echo "Screenshot of the main menu: $screenshot"
fi
echo "Total time: $((SECONDS / 60)) min $((SECONDS % 60)) s"
[ "$failures" -eq 0 ]
