#!/usr/bin/env bash
# Two editors at once in real windows: a rectangle drawn in the first and
# copied with Ctrl+C from its URL field (where the keyboard is after the drag)
# goes over the system clipboard into the second, which pastes it with Ctrl+V
# and saves it: the file holds the same rectangle with the same URL.
set -euo pipefail
editor=$1
find_subimage=$2
source "$(dirname "$0")/window_lib.sh"
make_private_home
trap 'stop_editor; stop_second; rm -rf "$work"' EXIT

gm convert -size 160x120 xc:'#3c6e47' -fill '#e0b020' -draw 'rectangle 100,70 150,110' "$work/field.bmp"
gm convert "$work/field.bmp" "$work/expected.png"

stop_second() {
  if [[ -n "${second_pid:-}" ]] && kill -0 "$second_pid" 2>/dev/null; then
    kill "$second_pid" 2>/dev/null || true
    wait "$second_pid" 2>/dev/null || true
  fi
}

# The first editor: a rectangle from (10,10) to (50,40) with its URL.
start_editor_with_picture "$work/field.bmp"
locate_picture
choose_tool r
wait_window '^HINTS$' >/dev/null
xdotool mousemove $((px + 10)) $((py + 10))
sleep 0.2
xdotool mousedown 1
xdotool mousemove $((px + 30)) $((py + 25))
sleep 0.05
xdotool mousemove $((px + 50)) $((py + 40))
sleep 0.2
xdotool mouseup 1
sleep 0.3
xdotool type --delay 20 "a.htm"
sleep 0.2
xdotool key ctrl+c
sleep 0.5

# The second editor, a process of its own, on the same picture. (xdotool
# matches any of its conditions unless told --all.)
mkdir -p "$work/cwd2"
(cd "$work/cwd2" && exec "$editor" >"$work/second.log" 2>&1) &
second_pid=$!
dialog=
deadline=$((SECONDS + wait_limit))
while ((SECONDS < deadline)); do
  dialog=$(xdotool search --all --onlyvisible --pid "$second_pid" --name '^Open Image$' 2>/dev/null | head -n 1 || true)
  [[ -n "$dialog" ]] && break
  sleep 0.1
done
[[ -n "$dialog" ]] || fail "the second editor asked for no picture"
focus_window "$dialog"
xdotool type --delay 20 "$work/field.bmp"
xdotool key Return
second=
deadline=$((SECONDS + wait_limit))
while ((SECONDS < deadline)); do
  second=$(xdotool search --all --onlyvisible --pid "$second_pid" --name '^Quorvel - Untitled$' 2>/dev/null | head -n 1 || true)
  [[ -n "$second" ]] && break
  sleep 0.1
done
[[ -n "$second" ]] || fail "the second editor opened no map"
sleep 0.5
focus_window "$second"
xdotool key ctrl+v
sleep 0.5

# Saved from the second editor.
xdotool key alt+f
sleep 0.3
xdotool key a
save=
deadline=$((SECONDS + wait_limit))
while ((SECONDS < deadline)); do
  save=$(xdotool search --all --onlyvisible --pid "$second_pid" --name '^Save Map As$' 2>/dev/null | head -n 1 || true)
  [[ -n "$save" ]] && break
  sleep 0.1
done
[[ -n "$save" ]] || fail "the second editor showed no Save Map As dialog"
focus_window "$save"
xdotool type --delay 20 "pasted.map"
xdotool key Return
deadline=$((SECONDS + wait_limit))
while ((SECONDS < deadline)); do
  [[ -f "$work/cwd2/pasted.map" ]] && break
  sleep 0.1
done
sleep 0.3

printf 'rect a.htm 10,10 50,40 \r\n' >"$work/expected.map"
[[ -f "$work/cwd2/pasted.map" ]] || { cat "$work/second.log" >&2; fail "the second editor wrote no map"; }
cmp "$work/cwd2/pasted.map" "$work/expected.map" \
  || { od -c "$work/cwd2/pasted.map" >&2; fail "the pasted map differs from the drawn rectangle"; }
echo "ok: copied in one editor, pasted and saved in another"
