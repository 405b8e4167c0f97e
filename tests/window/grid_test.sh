#!/usr/bin/env bash
# The finished editor in a real window with the grid and Snap to Grid: View >
# Grid... shows a grid of 10 pixels over the picture (a pixel on a grid line
# is no longer the picture's, one between the lines still is), View > Snap to
# Grid puts a rectangle dragged between off-grid points on the grid, and both
# are in the profile when the editor has closed.
set -euo pipefail
editor=$1
find_subimage=$2
source "$(dirname "$0")/window_lib.sh"
make_private_home
mkdir -p "$XDG_CONFIG_HOME/Quorvel"
printf '[Quorvel]\nHints=NO\n' >"$XDG_CONFIG_HOME/Quorvel/Quorvel.ini"

gm convert -size 160x120 xc:'#3c6e47' -fill '#e0b020' -draw 'rectangle 100,70 150,110' "$work/field.bmp"
gm convert "$work/field.bmp" "$work/expected.png"

start_editor_with_picture "$work/field.bmp"
locate_picture

# The colour of the screen pixel at picture point (x, y), as #RRGGBB.
pixel_at() {  # pixel_at shot x y
  gm convert "$1" -crop "1x1+$((px + $2))+$((py + $3))" txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1
}

# View > Grid... with the grid turned on (Alt+G in the dialog), size 10, OK.
focus_window "$main"
xdotool key alt+v
sleep 0.3
xdotool key g
dialog=$(wait_window '^Grid$')
focus_window "$dialog"
xdotool key alt+g
sleep 0.2
xdotool key Return
focus_window "$main"

field=$(pixel_at "$work/shot.png" 15 5)
deadline=$((SECONDS + wait_limit))
while :; do
  screenshot "$work/grid.png"
  [[ "$(pixel_at "$work/grid.png" 10 5)" != "$field" ]] && break
  ((SECONDS < deadline)) || fail "no grid line shows at picture x = 10"
  sleep 0.2
done
[[ "$(pixel_at "$work/grid.png" 20 33)" != "$field" ]] || fail "no grid line shows at picture x = 20"
[[ "$(pixel_at "$work/grid.png" 33 30)" != "$field" ]] || fail "no grid line shows at picture y = 30"
[[ "$(pixel_at "$work/grid.png" 15 5)" == "$field" ]] || fail "the picture is covered between the grid lines"
[[ "$(pixel_at "$work/grid.png" 33 27)" == "$field" ]] || fail "the picture is covered between the grid lines"

# View > Snap to Grid, then a rectangle from (13,12) to (48,43).
xdotool key alt+v
sleep 0.3
xdotool key s
sleep 0.3
choose_tool r
drag 13 12 48 43
xdotool type --delay 20 "a.htm"
sleep 0.3

xdotool key alt+f
sleep 0.3
xdotool key a
answer_save_map_as out.map
exit_from_file_menu

expect_map_file out.map 'rect a.htm 10,10 50,40 \r\n' "the rectangle is not on the grid"
profile=$(cat "$XDG_CONFIG_HOME/Quorvel/Quorvel.ini")
grep -q '^Shown=YES$' <<<"$profile" || fail "the shown grid is not in the profile: $profile"
grep -q '^SnapToGrid=YES$' <<<"$profile" || fail "Snap to Grid is not in the profile: $profile"
grep -q '^Size=10$' <<<"$profile" || fail "the grid's size is not in the profile: $profile"
echo "ok: the grid shown, a rectangle snapped to it, both kept"
