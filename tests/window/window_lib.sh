# Shared steps of the tests that drive the finished editor in a real X window.
# Sourced by the test scripts, which run under a private Xvfb (run_under_xvfb.sh).

# A private home for the editor: settings, runtime folder and the URL list
# never touch the user's own.
make_private_home() {
  work=$(mktemp -d)
  trap 'stop_editor; rm -rf "$work"' EXIT
  mkdir -p "$work/config" "$work/runtime" "$work/cwd"
  chmod 700 "$work/runtime"
  export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" HOME="$work"
  export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
}

start_editor() {
  (cd "$work/cwd" && exec "$editor" >"$work/editor.log" 2>&1) &
  editor_pid=$!
}

stop_editor() {
  if [[ -n "${editor_pid:-}" ]] && kill -0 "$editor_pid" 2>/dev/null; then
    kill "$editor_pid" 2>/dev/null || true
    wait "$editor_pid" 2>/dev/null || true
  fi
}

fail() {
  echo "FAIL: $*" >&2
  [[ -f "$work/editor.log" ]] && { echo "--- editor log:" >&2; cat "$work/editor.log" >&2; }
  exit 1
}

# How long a wait for the editor may take, in seconds. On a loaded machine
# and under AddressSanitizer the editor starts, paints and ends many times
# slower than alone; the waits below end as soon as their condition holds, so
# a generous limit costs nothing when all goes well.
wait_limit=${QUORVEL_WINDOW_WAIT:-60}

# Waits for a visible window whose title matches the pattern and prints its
# id.
wait_window() {
  local pattern=$1 id deadline=$((SECONDS + wait_limit))
  while ((SECONDS < deadline)); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
    if [[ -n "$id" ]]; then echo "$id"; return 0; fi
    kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended while waiting for '$pattern'"
    sleep 0.1
  done
  fail "no window '$pattern' appeared"
}

# Takes screenshots into `shot` until the picture `expected` is seen in one,
# so that the test goes on once the editor has painted it rather than after a
# fixed time it may not have been enough for. `what` says what failed.
wait_for_picture() {  # wait_for_picture shot expected what
  local shot=$1 expected=$2 what=$3 deadline=$((SECONDS + wait_limit))
  while ((SECONDS < deadline)); do
    screenshot "$shot"
    "$find_subimage" "$shot" "$expected" >/dev/null 2>&1 && return 0
    kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended while waiting: $what"
    sleep 0.2
  done
  fail "$what"
}

focus_window() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  sleep 0.3
}

screenshot() {
  xwd -root -silent | gm convert xwd:- "png:$1"
}

# Starts the editor and answers its start-up Open Image dialog with `picture`
# as a user does; sets `main` to the main window's id once it shows the new
# map, and leaves in $work/shot.png a screenshot that shows the picture at its
# own size.
start_editor_with_picture() {
  local picture=$1 dialog
  start_editor
  dialog=$(wait_window '^Open Image$')
  focus_window "$dialog"
  xdotool type --delay 20 "$picture"
  xdotool key Return
  main=$(wait_window '^Quorvel - Untitled$')
  # The title changes before the picture is painted.
  gm convert "$picture" "$work/opened.png"
  wait_for_picture "$work/shot.png" "$work/opened.png" "the picture is not shown on the screen"
}

# Waits for the editor to end and checks its exit status.
wait_editor_exit() {
  local deadline=$((SECONDS + wait_limit))
  while ((SECONDS < deadline)); do
    if ! kill -0 "$editor_pid" 2>/dev/null; then
      wait "$editor_pid"; local status=$?
      editor_pid=
      [[ $status -eq 0 ]] || fail "the editor exited with status $status"
      return 0
    fi
    sleep 0.1
  done
  fail "the editor did not close"
}

# Leaves the editor through File > Exit and checks that it ends well.
exit_from_file_menu() {
  focus_window "$main"
  xdotool key alt+f
  sleep 0.3
  xdotool key x
  wait_editor_exit
}

# Sets `px` and `py` to where the picture $work/expected.png stands in the
# screenshot $work/shot.png.
locate_picture() {
  read -r px py < <("$find_subimage" "$work/shot.png" "$work/expected.png") \
    || fail "the picture is not shown on the screen"
}

# A drag with the left button from (x0, y0) to (x1, y1), in picture pixels
# from the corner found by locate_picture, through three points between.
drag() {  # drag x0 y0 x1 y1
  xdotool mousemove $((px + $1)) $((py + $2))
  sleep 0.2
  xdotool mousedown 1
  for step in 1 2 3; do
    xdotool mousemove $((px + $1 + ($3 - $1) * step / 4)) $((py + $2 + ($4 - $2) * step / 4))
    sleep 0.05
  done
  xdotool mousemove $((px + $3)) $((py + $4))
  sleep 0.2
  xdotool mouseup 1
  sleep 0.3
}

# The Tools menu's item by its mnemonic.
choose_tool() {
  focus_window "$main"
  xdotool key alt+t
  sleep 0.3
  xdotool key "$1"
  sleep 0.3
}

# Answers the Save Map As dialog with the file name `name` and waits for the
# main window's title to show the map saved there, as an NCSA map file.
answer_save_map_as() {
  local name=$1 dialog
  dialog=$(wait_window '^Save Map As$')
  focus_window "$dialog"
  xdotool type --delay 20 "$name"
  xdotool key Return
  wait_window "^Quorvel - .*${name//./\\.} \"NCSA\"\$" >/dev/null
}

# Checks that the file `name` in the editor's folder holds exactly the bytes
# that printf makes of `format`; `differs` says what it is when it does not.
expect_map_file() {
  local name=$1 format=$2 differs=${3:-"the map file differs from the expected NCSA text"}
  printf "$format" >"$work/expected.map"
  [[ -f "$work/cwd/$name" ]] || fail "no map file was written"
  cmp "$work/cwd/$name" "$work/expected.map" || { od -c "$work/cwd/$name" >&2; fail "$differs"; }
}
