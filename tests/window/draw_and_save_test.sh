#!/usr/bin/env bash
# The finished editor in a real window, driven as a user would: open a picture,
# draw a rectangle, type its URL, save the map as an NCSA file through the Save
# Map As dialog, exit; the file must hold exactly the map's NCSA text.
set -euo pipefail
editor=$1
find_subimage=$2
source "$(dirname "$0")/window_lib.sh"
make_private_home

gm convert -size 160x120 xc:'#3c6e47' -fill '#e0b020' -draw 'rectangle 100,70 150,110' "$work/field.bmp"
gm convert "$work/field.bmp" "$work/expected.png"

start_editor_with_picture "$work/field.bmp"
locate_picture

# The Rectangle tool from the Tools menu, then a drag from (10,10) to (50,40).
choose_tool r
# A fresh profile has hints on: choosing the tool shows its hint page, and the
# editor keeps the keyboard for the URL typed after the drag.
wait_window '^HINTS$' >/dev/null
drag 10 10 50 40
# The new HotSpot's URL field has the focus.
xdotool type --delay 20 "a.htm"
sleep 0.3

xdotool key alt+f
sleep 0.3
xdotool key a
answer_save_map_as out.map

exit_from_file_menu

expect_map_file out.map 'rect a.htm 10,10 50,40 \r\n'
echo "ok: drawn, saved and written byte for byte"
