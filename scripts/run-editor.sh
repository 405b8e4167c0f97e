#!/usr/bin/env bash
# Starts the built editor, or says how to run it when there is no display.
set -euo pipefail
build=${1:-build}
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: run the editor under a virtual one with: xvfb-run -a $build/src/shell/quorvel"
  exit 1
fi
exec "$build/src/shell/quorvel"
