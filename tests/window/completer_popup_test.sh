#!/usr/bin/env bash
# The finished editor in a real window: the name of a listed picture typed
# into the start-up Open Image dialog brings up the name completer's list;
# Enter opens the picture, and no part of that list may stay on the screen.
# A drag on the drawing area then reaches the Rectangle tool: the map saved
# afterwards holds the rectangle.
set -euo pipefail
editor=$1
source "$(dirname "$0")/window_lib.sh"
make_private_home

# The editor starts in cwd, where Open Image lists the GIF pictures first. A
# picture as large as the drawing area, so that wherever the list stood it
# stood over the picture.
gm convert -size 560x300 xc:'#3c6e47' "$work/cwd/field.gif"
gm convert -size 20x20 xc:'#e0b020' "$work/cwd/fields.gif"

# The editor's visible windows, by id.
visible_windows() { xdotool search --onlyvisible --class '^quorvel$' 2>/dev/null | sort || true; }

start_editor
dialog=$(wait_window '^Open Image$')
focus_window "$dialog"
before=$(visible_windows)  # the main window and the dialog
xdotool type --delay 40 "field.gi"
# The completer reads the folder in the background: its list comes up at a
# keystroke once it knows the files, as a window of its own.
list=
for _ in $(seq 1 50); do
  xdotool type --delay 20 "f"
  sleep 0.2
  list=$(comm -13 <(echo "$before") <(visible_windows) | head -n 1)
  [[ -n "$list" ]] && break
  xdotool key BackSpace
done
[[ -n "$list" ]] || fail "the name completer's list never came up"
eval "$(xdotool getwindowgeometry --shell "$list")"
list_x=$X list_y=$Y

xdotool key Return
sleep 0.5
# Enter may first take the list's own pick; the next one opens the picture.
if xdotool search --onlyvisible --name '^Open Image$' >/dev/null 2>&1; then xdotool key Return; fi
main=$(wait_window '^Quorvel - Untitled$')
sleep 0.5
left=$(comm -13 <(echo "$main") <(visible_windows))
[[ -z "$left" ]] || fail "windows left on the screen after the Open Image dialog: $left (the list was $list)"

# The Rectangle tool from the Tools menu (a fresh profile shows its hint page,
# and the editor keeps the keyboard).
focus_window "$main"
xdotool key alt+t
sleep 0.3
xdotool key r
wait_window '^HINTS$' >/dev/null
# The drag starts where the list stood, 20 pixels into it.
start_x=$((list_x + 20))
start_y=$((list_y + 5))
xdotool mousemove "$start_x" "$start_y"
sleep 0.2
xdotool mousedown 1
for step in 1 2 3 4; do
  xdotool mousemove $((start_x + 10 * step)) $((start_y + 8 * step))
  sleep 0.05
done
xdotool mousemove $((start_x + 40)) $((start_y + 30))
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

[[ -f "$work/cwd/out.map" ]] || fail "no map file was written"
grep -Eq '^rect a\.htm -?[0-9]+,-?[0-9]+ -?[0-9]+,-?[0-9]+ '$'\r''$' "$work/cwd/out.map" \
  || { od -c "$work/cwd/out.map" >&2; fail "the drag made no rectangle"; }
[[ $(wc -l <"$work/cwd/out.map") -eq 1 ]] || { od -c "$work/cwd/out.map" >&2; fail "not one rectangle"; }
echo "ok: no completer list left, the drag reached the tool"
