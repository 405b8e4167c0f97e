#!/usr/bin/env bash
# Takes the README's screenshot of the Trace tool: the editor under Xvfb over a
# map of three countries, one traced into a polygon with its URL typed, the
# outline of the next one previewed under the pointer. Writes
# docs/trace-screenshot.png.
#   scripts/take-trace-screenshot.sh [BUILD]     (needs a built editor)
set -euo pipefail
cd "$(dirname "$0")/.."
shot=trace-screenshot.png
source scripts/screenshot_lib.sh "$@"

# A country with a wavy border: the points of a circle of radius r about
# (cx, cy) pushed in and out, for gm's polygon.
country() {  # cx cy r seed
  awk -v cx="$1" -v cy="$2" -v r="$3" -v s="$4" 'BEGIN {
    for (k = 0; k < 90; k++) {
      a = 2 * 3.14159265 * k / 90
      d = r * (1 + 0.12 * sin(5 * a + s) + 0.06 * sin(13 * a + 2 * s) + 0.03 * sin(29 * a + s))
      printf "%d,%d ", cx + d * cos(a), cy + d * sin(a)
    }
  }'
}
gm convert -size 480x300 xc:'#a8c8e8' +antialias \
  -fill '#e8c07a' -draw "polygon $(country 150 150 105 1)" \
  -fill '#9cc48a' -draw "polygon $(country 320 135 95 2)" \
  -fill '#d99a9a' -draw "polygon $(country 285 245 55 3)" "$work/countries.bmp"
gm convert "$work/countries.bmp" "$work/countries.png"

start_editor_with_picture "$work/countries.bmp"
read -r px py < <("$find_subimage" "$work/shot.png" "$work/countries.png")

focus_window "$main"
xdotool key ctrl+t; sleep 0.3
xdotool mousemove $((px + 120)) $((py + 150)); sleep 0.3; xdotool click 1; sleep 0.3
xdotool type --delay 10 "westland.htm"; xdotool key Tab; xdotool type --delay 10 "Westland"; sleep 0.2
# The next country's outline shows under the pointer.
xdotool mousemove $((px + 350)) $((py + 120)); sleep 0.2
xdotool mousemove $((px + 352)) $((py + 122)); sleep 0.5
screenshot "$work/final.png"

eval "$(xdotool getwindowgeometry --shell "$main")"
gm convert "$work/final.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$out"
stop_editor
echo "wrote $out"
