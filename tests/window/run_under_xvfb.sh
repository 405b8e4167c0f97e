#!/usr/bin/env bash
# Runs a command under a private Xvfb server. `xvfb-run -a` looks for a
# display number without a lock file and then starts the server on it, so two
# runs started at the same moment (other test runs on the same machine) can
# pick the same one, and the test whose server lost finds no display: the
# editor ends at once with "could not connect to display". Nor will Xvfb
# -displayfd alone do: looking for a free number, it takes over the socket
# file of a server already on a number it tries. So the number is named: one
# drawn at random, which the server locks before it opens any socket and
# refuses when another server has it; then another is drawn. The display is
# also tried with a client before the command runs.
set -euo pipefail
dir=$(mktemp -d)
xvfb_pid=
stop_server() {
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  fi
}
trap 'stop_server; rm -rf "$dir"' EXIT

# Starts a server on display :$1 and waits until a client gets through to it;
# false if none does within the time.
start_server() {
  : >"$dir/display"
  Xvfb ":$1" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb_pid=$!
  local deadline=$((SECONDS + 60))
  # The number is written, with a newline, once the server takes connections.
  until [[ $(wc -l <"$dir/display") -ge 1 ]]; do
    kill -0 "$xvfb_pid" 2>/dev/null && ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
  export DISPLAY=":$(head -n 1 "$dir/display")"
  until xdotool getdisplaygeometry >/dev/null 2>&1; do
    kill -0 "$xvfb_pid" 2>/dev/null && ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

for attempt in $(seq 1 20); do
  start_server $((200 + RANDOM % 800)) && break
  stop_server
  ((attempt < 20)) || { echo "FAIL: no Xvfb display" >&2; cat "$dir/xvfb.log" >&2; exit 1; }
done
status=0
"$@" || status=$?
if ((status != 0)); then
  echo "--- Xvfb on $DISPLAY:" >&2
  cat "$dir/xvfb.log" >&2
fi
exit "$status"
