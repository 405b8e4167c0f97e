# Shared steps of the tests that drive the finished editor in a real X window.
# Sourced by the test scripts, which run under xvfb-run.

# A private home for the editor: settings, runtime folder and the URL list
# never touch the user's own.
make_private_home() {
  work=$(mktemp -d)
  trap 'stop_editor; rm -rf "$work"' EXIT
  mkdir -p "$work/config" "$work/runtime" "$work/cwd"
  chmod 700 "$work/runtime"
  export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" HOME="$work"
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

# Waits (up to 20 s) for a visible window whose title matches the pattern and
# prints its id.
wait_window() {
  local pattern=$1 id
  for _ in $(seq 1 200); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
    if [[ -n "$id" ]]; then echo "$id"; return 0; fi
    kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended while waiting for '$pattern'"
    sleep 0.1
  done
  fail "no window '$pattern' appeared"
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
# map, and takes a screenshot of the screen into $work/shot.png.
start_editor_with_picture() {
  local picture=$1 dialog
  start_editor
  dialog=$(wait_window '^Open Image$')
  focus_window "$dialog"
  xdotool type --delay 20 "$picture"
  xdotool key Return
  main=$(wait_window '^Quorvel - Untitled$')
  sleep 0.5
  screenshot "$work/shot.png"
}

# Waits (up to 20 s) for the editor to end and checks its exit status.
wait_editor_exit() {
  for _ in $(seq 1 200); do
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
