#!/usr/bin/env bash
# The finished editor in a real window, driven as a user would: the Trace tool
# chosen by its key (Ctrl+T), one region traced and its URL typed, a second
# region traced and undone, the map saved as an NCSA file and the editor left;
# the file must hold exactly the first region's polygon.
set -euo pipefail
editor=$1
find_subimage=$2
source "$(dirname "$0")/window_lib.sh"
make_private_home

gm convert -size 160x120 xc:'#3c6e47' +antialias \
  -fill '#e0b020' -draw 'rectangle 10,10 69,49' \
  -fill '#2050c0' -draw 'rectangle 90,60 149,109' "$work/regions.bmp"
gm convert "$work/regions.bmp" "$work/expected.png"

start_editor_with_picture "$work/regions.bmp"
locate_picture

focus_window "$main"
xdotool key ctrl+t
# A fresh profile has hints on: choosing the tool shows its hint page, and the
# keyboard stays with the editor.
wait_window '^HINTS$' >/dev/null
focus_window "$main"

# The pointer over the first region shows its outline; a click traces it and
# gives the URL field the keyboard.
xdotool mousemove $((px + 30)) $((py + 30))
sleep 0.3
xdotool click 1
sleep 0.3
xdotool type --delay 20 "a.htm"
sleep 0.2
xdotool mousemove $((px + 120)) $((py + 80))
sleep 0.3
xdotool click 1
sleep 0.3
# Undone from the URL field, which has the keyboard again.
xdotool key ctrl+z
sleep 0.3

xdotool key ctrl+shift+s
answer_save_map_as out.map

exit_from_file_menu

expect_map_file out.map 'poly a.htm 10,10 69,10 69,49 10,49 \r\n'
echo "ok: two regions traced, one undone, the other saved byte for byte"
