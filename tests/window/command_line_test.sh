#!/usr/bin/env bash
# The finished editor started as "quorvel PICTURE MAP" in a real window: no
# Open Image dialog, the picture on the screen and the map open over it (its
# title, and Save writes its bytes back as they were); on exit the profile
# holds the map among the recent ones and the window's layout. An unknown
# option ends the program with its usage and status 2.
set -euo pipefail
editor=$1
find_subimage=$2
source "$(dirname "$0")/window_lib.sh"
make_private_home

gm convert -size 90x60 xc:'#1f8a4c' -fill '#d1242f' -draw 'rectangle 0,0 29,59' \
  -fill '#2457d6' -draw 'rectangle 60,0 89,59' "$work/stripes.bmp"
# The strip below the map's outlines.
gm convert "$work/stripes.bmp" -crop 90x15+0+45 "$work/expected.png"
printf 'rect a.htm 10,10 50,40 \r\ncircle b.htm 70,30 75,30 \r\n' >"$work/two.map"
cp "$work/two.map" "$work/expected.map"

set +e
"$editor" --no-such-option >"$work/usage.out" 2>"$work/usage.err"
status=$?
set -e
[[ $status -eq 2 ]] || fail "an unknown option ended with status $status"
grep -q 'unknown option --no-such-option' "$work/usage.err" || fail "no word of the unknown option"
grep -q 'Usage: quorvel \[PICTURE\] \[MAP\]' "$work/usage.err" || fail "no usage after the error"

(cd "$work/cwd" && exec "$editor" ../stripes.bmp "$work/two.map" >"$work/editor.log" 2>&1) &
editor_pid=$!
main=$(wait_window "^Quorvel - $work/two\\.map \"NCSA\"\$")
if xdotool search --onlyvisible --name '^Open Image$' >/dev/null 2>&1; then
  fail "the Open Image dialog was shown although a picture was named"
fi
wait_for_picture "$work/shot.png" "$work/expected.png" "the picture is not shown on the screen"

focus_window "$main"
xdotool key alt+f
sleep 0.3
xdotool key s
sleep 0.5
cmp "$work/two.map" "$work/expected.map" || fail "Save changed the bytes of the map opened from the command line"

exit_from_file_menu

profile="$XDG_CONFIG_HOME/Quorvel/Quorvel.ini"
encoded() { python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' "$1"; }
grep -qx "mapFile1=$(encoded "$work/two.map")" "$profile" || fail "the map is not among the recent maps: $(cat "$profile")"
grep -qx "picture1=$(encoded "$work/stripes.bmp")" "$profile" || fail "the map's picture is not kept with it"
grep -q '^geometry=' "$profile" && grep -q '^state=' "$profile" || fail "the window's layout is not kept"
grep -q '^Hints=YES' "$profile" || fail "the hints setting is not kept as before"
echo "ok: opened from the command line, saved as it was, kept in the profile"
