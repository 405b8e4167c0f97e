#!/usr/bin/env bash
# The finished editor zoomed in a real window: Ctrl+= twice shows the picture
# at 200%, every pixel a sharp 2 x 2 block; a rectangle dragged there between
# the screen pixels of picture points (10,10) and (50,40) saves the map it
# saves at 100%.
set -euo pipefail
editor=$1
find_subimage=$2
source "$(dirname "$0")/window_lib.sh"
make_private_home

gm convert -size 160x120 xc:'#3c6e47' -fill '#e0b020' -draw 'rectangle 100,70 150,110' \
  -fill '#2040c0' -draw 'point 20,20' "$work/field.bmp"
gm convert "$work/field.bmp" -scale 200% "$work/expected.png"

start_editor_with_picture "$work/field.bmp"
focus_window "$main"
xdotool key ctrl+equal
sleep 0.2
xdotool key ctrl+equal
wait_for_picture "$work/zoomed.png" "$work/expected.png" "the picture is not shown at 200% on the screen"
read -r px py < <("$find_subimage" "$work/zoomed.png" "$work/expected.png") \
  || fail "the picture is not shown at 200% on the screen"

# At 200% picture pixel p is screen pixels 2p and 2p + 1 of the zoomed picture.
at() { echo $((2 * $1 + 1)); }
choose_tool r
wait_window '^HINTS$' >/dev/null
xdotool mousemove $((px + $(at 10))) $((py + $(at 10)))
sleep 0.2
xdotool mousedown 1
for step in 1 2 3 4; do
  xdotool mousemove $((px + $(at $((10 + 10 * step))))) $((py + $(at $((10 + 15 * step / 2)))))
  sleep 0.05
done
xdotool mousemove $((px + $(at 50))) $((py + $(at 40)))
sleep 0.2
xdotool mouseup 1
sleep 0.3
xdotool type --delay 20 "a.htm"
sleep 0.3

xdotool key alt+f
sleep 0.3
xdotool key a
answer_save_map_as out.map

exit_from_file_menu

expect_map_file out.map 'rect a.htm 10,10 50,40 \r\n' "the map file differs from the one drawn at 100%"
echo "ok: zoomed to 200%, drawn and saved as at 100%"
