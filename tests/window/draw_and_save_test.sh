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
read -r px py < <("$find_subimage" "$work/shot.png" "$work/expected.png") \
  || fail "the picture is not shown on the screen"

# The Rectangle tool from the Tools menu, then a drag from (10,10) to (50,40).
focus_window "$main"
xdotool key alt+t
sleep 0.3
xdotool key r
# A fresh profile has hints on: choosing the tool shows its hint page, and the
# editor keeps the keyboard for the URL typed after the drag.
wait_window '^HINTS$' >/dev/null
xdotool mousemove $((px + 10)) $((py + 10))
sleep 0.2
xdotool mousedown 1
for step in 1 2 3 4; do
  xdotool mousemove $((px + 10 + 10 * step)) $((py + 10 + 15 * step / 2))
  sleep 0.05
done
xdotool mousemove $((px + 50)) $((py + 40))
sleep 0.2
xdotool mouseup 1
sleep 0.3
# The new HotSpot's URL field has the focus.
xdotool type --delay 20 "a.htm"
sleep 0.3

xdotool key alt+f
sleep 0.3
xdotool key a
save=$(wait_window '^Save Map As$')
focus_window "$save"
xdotool type --delay 20 "out.map"
xdotool key Return
wait_window "^Quorvel - .*out\\.map \"NCSA\"\$" >/dev/null

focus_window "$main"
xdotool key alt+f
sleep 0.3
xdotool key x
wait_editor_exit

printf 'rect a.htm 10,10 50,40 \r\n' >"$work/expected.map"
[[ -f "$work/cwd/out.map" ]] || fail "no map file was written"
cmp "$work/cwd/out.map" "$work/expected.map" \
  || { od -c "$work/cwd/out.map" >&2; fail "the map file differs from the expected NCSA text"; }
echo "ok: drawn, saved and written byte for byte"
