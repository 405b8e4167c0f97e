#!/usr/bin/env bash
# A newcomer's first edit of a real page, in a real window: the page is opened
# alone ("quorvel site/index.html") and comes with its own picture; a rubber
# band on empty picture selects the three buttons of the navigation bar, the
# arrow keys nudge them together, a double click opens the first one's Area
# Properties where it gets a title, and Save writes the page back. Only those
# three tags change: every other byte of the page stays as it was.
set -euo pipefail
editor=$1
find_subimage=$2
source "$(dirname "$0")/window_lib.sh"
make_private_home
mkdir -p "$XDG_CONFIG_HOME/Quorvel"
printf '[Quorvel]\nHints=NO\n' >"$XDG_CONFIG_HOME/Quorvel/Quorvel.ini"

mkdir -p "$work/site/images"
gm convert -size 200x120 xc:'#f4f1e8' -fill '#2f5d8a' -draw 'rectangle 10,10 50,40' \
  -draw 'rectangle 60,10 100,40' -draw 'rectangle 110,10 150,40' -fill '#b5472f' \
  -draw 'circle 170,80 182,80' -fill '#7a7a7a' -draw 'rectangle 0,104 199,119' "$work/site/images/nav.png"
# The strip under the map, where no outline is drawn.
gm convert "$work/site/images/nav.png" -crop 200x18+0+100 "$work/strip.png"

page() {  # page coords1 coords2 coords3 title-attribute
  printf '<!DOCTYPE html>\r\n<html lang="en">\r\n<head>\r\n<meta charset="utf-8">\r\n'
  printf '<title>Our site</title>\r\n<link rel="stylesheet" href="site.css">\r\n</head>\r\n<body>\r\n'
  printf '<h1>Welcome</h1>\r\n<p><img src="images/nav.png" usemap="#nav" alt="Site navigation"></p>\r\n'
  printf '<map name="nav">\r\n'
  printf '  <area shape="rect" coords="%s" href="#" alt="Home" class="nav"%s>\r\n' "$1" "$4"
  printf '  <area shape="rect" coords="%s" href="news.html" alt="News" class="nav">\r\n' "$2"
  printf '  <area shape="rect" coords="%s" href="#" alt="Shop" class="nav">\r\n' "$3"
  printf '  <area shape="circle" coords="170,80,12" href="contact.html" alt="Contact">\r\n'
  printf '</map>\r\n<p>Footer text, &copy; 2027.</p>\r\n</body>\r\n</html>\r\n'
}
page "10,10,50,40" "60,10,100,40" "110,10,150,40" "" >"$work/site/index.html"
page "13,10,53,40" "63,10,103,40" "113,10,153,40" ' title="Home page"' >"$work/expected.html"

(cd "$work/cwd" && exec "$editor" ../site/index.html >"$work/editor.log" 2>&1) &
editor_pid=$!
main=$(wait_window "^Quorvel - $work/site/index\\.html \\[nav\\] \"HTML\"\$")
wait_for_picture "$work/shot.png" "$work/strip.png" "the page's own picture is not shown"
read -r px py < <("$find_subimage" "$work/shot.png" "$work/strip.png") || fail "the picture is not on the screen"
py=$((py - 100))
focus_window "$main"

# The rubber band from empty picture over the three buttons, not the circle.
drag 4 4 156 46
# Three nudges to the right: the three move together.
xdotool key Right Right Right
sleep 0.3

# The first button alone, then its Area Properties by a double click.
xdotool mousemove $((px + 30)) $((py + 25))
sleep 0.2
xdotool click 1
sleep 0.4
xdotool click --repeat 2 --delay 80 1
dialog=$(wait_window '^Area Properties$')
focus_window "$dialog"
xdotool key alt+t
sleep 0.2
xdotool type --delay 20 "Home page"
xdotool key Return
sleep 0.5

focus_window "$main"
xdotool key ctrl+s
sleep 0.5
exit_from_file_menu

cmp -s "$work/site/index.html" "$work/expected.html" || {
  diff <(tr -d '\r' <"$work/expected.html") <(tr -d '\r' <"$work/site/index.html") >&2 || true
  fail "the page saved is not the page with only the three tags changed"
}
echo "ok: three areas selected by a band, nudged together, one titled; only their tags changed"
