#!/usr/bin/env bash
# The finished editor in a real window: at start it asks for a picture; the
# picture chosen in that dialog is shown at its own size; Exit closes it.
set -euo pipefail
editor=$1
find_subimage=$2
source "$(dirname "$0")/window_lib.sh"
make_private_home

# A picture no screen shows by chance: stripes of three colours.
gm convert -size 90x60 xc:'#1f8a4c' -fill '#d1242f' -draw 'rectangle 0,0 29,59' \
  -fill '#2457d6' -draw 'rectangle 60,0 89,59' "$work/stripes.bmp"
gm convert "$work/stripes.bmp" "$work/expected.png"

start_editor_with_picture "$work/stripes.bmp"
"$find_subimage" "$work/shot.png" "$work/expected.png" >/dev/null \
  || fail "the picture is not shown on the screen"

exit_from_file_menu
echo "ok: picture shown, editor closed"
