#!/usr/bin/env bash
# The finished editor in a real window: two rectangles drawn with their URLs,
# both selected with Select All on the drawing area, nudged together with the
# arrow keys, copied, deleted and pasted back as one set; Save Map As writes
# both, moved, in their order; one Ctrl+Z takes the paste back whole.
set -euo pipefail
editor=$1
find_subimage=$2
source "$(dirname "$0")/window_lib.sh"
make_private_home

gm convert -size 160x120 xc:'#3c6e47' "$work/field.bmp"
gm convert "$work/field.bmp" "$work/expected.png"

start_editor_with_picture "$work/field.bmp"
locate_picture

choose_tool r
drag 10 10 50 40
xdotool type --delay 20 "a.htm"
sleep 0.2
choose_tool r  # drawing gives the palette back to Move/Edit
drag 70 50 110 90
xdotool type --delay 20 "b.htm"
sleep 0.3

# A click on empty picture with Move/Edit leaves the keyboard on the drawing
# area, where Ctrl+A selects every HotSpot.
choose_tool m
xdotool mousemove $((px + 140)) $((py + 110)) click 1
sleep 0.3
xdotool key ctrl+a
sleep 0.2
xdotool key Right Right shift+Down
sleep 0.2
xdotool key ctrl+c
sleep 0.2
xdotool key Delete
sleep 0.2
xdotool key ctrl+v
sleep 0.3

xdotool key ctrl+shift+s
answer_save_map_as both.map
expect_map_file both.map 'rect a.htm 12,20 52,50 \r\nrect b.htm 72,60 112,100 \r\n' \
  "the map saved after the nudge, copy, delete and paste of both differs"

# The paste of both is one step: undone, the map is empty; saved so.
focus_window "$main"
xdotool key ctrl+z
sleep 0.3
xdotool key ctrl+shift+s
answer_save_map_as none.map
expect_map_file none.map '' "one undo did not take back the paste of both"

focus_window "$main"
xdotool key ctrl+q
wait_editor_exit
echo "ok: two HotSpots selected, nudged, copied, deleted and pasted back as one set"
