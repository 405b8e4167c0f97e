#!/usr/bin/env bash
# Takes the README's screenshot: the editor under Xvfb with a small map drawn
# over a picture, one HotSpot selected, the picture zoomed in, the HotSpot list
# beside it. Writes
# docs/screenshot.png.
#   scripts/take-screenshot.sh [BUILD]     (needs a built editor)
set -euo pipefail
cd "$(dirname "$0")/.."
shot=screenshot.png
source scripts/screenshot_lib.sh "$@"

# A picture like a site's navigation banner: three buttons on a gradient.
gm convert -size 480x260 gradient:'#f4f1e8-#c9d6df' \
  -fill '#2f6f9f' -draw 'roundRectangle 30,40 170,100 12,12' \
  -fill '#d9822b' -draw 'circle 300,80 300,130' \
  -fill '#5a9e5a' -draw 'polygon 60,230 160,150 260,230' \
  -fill '#7d5ba6' -draw 'rectangle 330,170 450,235' "$work/banner.bmp"
gm convert "$work/banner.bmp" "$work/banner.png"

drag() {  # x1 y1 x2 y2, relative to the picture
  xdotool mousemove $((px + $1)) $((py + $2)); sleep 0.1; xdotool mousedown 1
  xdotool mousemove $((px + ($1 + $3) / 2)) $((py + ($2 + $4) / 2)); sleep 0.05
  xdotool mousemove $((px + $3)) $((py + $4)); sleep 0.1; xdotool mouseup 1; sleep 0.2
}
click() {  # x y [button]
  xdotool mousemove $((px + $1)) $((py + $2)); sleep 0.1; xdotool click "${3:-1}"; sleep 0.15
}
tool() {  # the accelerator of the Tools menu item
  focus_window "$main"; xdotool key alt+t; sleep 0.2; xdotool key "$1"; sleep 0.2
}

start_editor_with_picture "$work/banner.bmp"
read -r px py < <("$find_subimage" "$work/shot.png" "$work/banner.png")

# Each HotSpot's URL, then (Tab) its alt text.
url_and_alt() { xdotool type --delay 10 "$1"; xdotool key Tab; xdotool type --delay 10 "$2"; sleep 0.1; }
tool r; drag 22 32 178 108; url_and_alt "products.htm" "Our products"
tool c; drag 300 80 300 138; url_and_alt "about.htm" "About us"
tool p; click 48 238; click 160 140; click 272 238; click 272 238 3; url_and_alt "news.htm" "News"
tool r; drag 322 162 458 243; url_and_alt "contact.htm" "Contact"
focus_window "$main"
xdotool mousemove $((px + 300)) $((py + 60)); sleep 0.1; xdotool click 1; sleep 0.3   # select the circle
# Zoomed in to 150% around the circle with Ctrl and the mouse wheel.
xdotool keydown ctrl; sleep 0.1; xdotool click 4; sleep 0.3; xdotool keyup ctrl; sleep 0.5
screenshot "$work/final.png"

eval "$(xdotool getwindowgeometry --shell "$main")"
gm convert "$work/final.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$out"
stop_editor
echo "wrote $out"
