#!/usr/bin/env bash
# A page's map comes with the page's own picture in a real window: started as
# "quorvel PAGE", the picture its <img usemap> names (in a folder of its own,
# with a blank in its name) is on the screen under the map; then Open Map of a
# second page, whose <base href> leads to its picture, brings that picture in
# place of the first.
set -euo pipefail
editor=$1
find_subimage=$2
source "$(dirname "$0")/window_lib.sh"
make_private_home

mkdir -p "$work/site/images"
gm convert -size 90x60 xc:'#1f8a4c' -fill '#d1242f' -draw 'rectangle 0,0 29,59' \
  -fill '#2457d6' -draw 'rectangle 60,0 89,59' "$work/site/images/own pic.bmp"
gm convert -size 70x50 xc:'#e0b020' -fill '#6a1b9a' -draw 'rectangle 35,0 69,49' "$work/site/images/second.bmp"
# Strips below the maps' outlines.
gm convert "$work/site/images/own pic.bmp" -crop 90x15+0+45 "$work/own.png"
gm convert "$work/site/images/second.bmp" -crop 70x10+0+40 "$work/second.png"
printf '<html><body>\n<img src="images/own%%20pic.bmp" usemap="#nav">\n<map name="nav"><area shape="rect" coords="10,10,50,40" href="a.htm"></map>\n</body></html>\n' \
  >"$work/site/page.html"
printf '<html><head><base href="images/"></head><body>\n<img src="second.bmp" usemap="#nav">\n<map name="nav"><area shape="rect" coords="5,5,30,30" href="b.htm"></map>\n</body></html>\n' \
  >"$work/site/second.html"

(cd "$work/cwd" && exec "$editor" ../site/page.html >"$work/editor.log" 2>&1) &
editor_pid=$!
main=$(wait_window "^Quorvel - $work/site/page\\.html \\[nav\\] \"HTML\"\$")
if xdotool search --onlyvisible --name '^Open Image$' >/dev/null 2>&1; then
  fail "the Open Image dialog was shown although the page names its picture"
fi
wait_for_picture "$work/shot.png" "$work/own.png" "the page's own picture is not shown"

focus_window "$main"
xdotool key ctrl+o
dialog=$(wait_window '^Open Map$')
focus_window "$dialog"
xdotool type --delay 20 "$work/site/second.html"
xdotool key Return
list=$(wait_window '^Open Client Side Map$')
focus_window "$list"
xdotool key Return
main=$(wait_window "^Quorvel - $work/site/second\\.html \\[nav\\] \"HTML\"\$")
wait_for_picture "$work/shot.png" "$work/second.png" "the second page's picture, found from its <base href>, is not shown"

exit_from_file_menu
echo "ok: each page opened over its own picture"
