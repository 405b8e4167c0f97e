#!/usr/bin/env bash
# The finished editor in a real window, driven from the keyboard as a user
# would: a rectangle drawn and its URL typed, nudged with the arrow keys, the
# nudges undone and redone, a circle drawn and undone from the URL field, then
# Save Map As and Exit by their shortcuts; the file must hold exactly the
# nudged rectangle, and Exit must ask nothing, the map being saved.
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
sleep 0.3

# A click on the rectangle leaves the keyboard on the drawing area.
xdotool mousemove $((px + 30)) $((py + 25)) click 1
sleep 0.3
xdotool key Right Right Right
sleep 0.2
xdotool key ctrl+z
sleep 0.2
xdotool key ctrl+shift+z
sleep 0.2

# A circle, drawn and undone from the URL field that takes the keyboard.
choose_tool c
drag 100 60 120 60
xdotool key ctrl+z
sleep 0.3

xdotool key ctrl+shift+s
answer_save_map_as out.map

focus_window "$main"
xdotool key ctrl+q
wait_editor_exit

expect_map_file out.map 'rect a.htm 13,10 53,40 \r\n'
echo "ok: nudged, undone, redone, saved and exited from the keyboard"
