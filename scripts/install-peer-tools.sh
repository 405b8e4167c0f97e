#!/usr/bin/env bash
# Installs the npm packages of the agreement tests (tests/peers) exactly as their lock file pins
# them, with `npm ci`, when node_modules is missing or was installed from another lock file.
# The browser is Debian's chromium: nothing here may download a browser of its own.
set -euo pipefail

peers_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../tests/peers" && pwd)"
stamp="$peers_dir/node_modules/.installed-from-lock"
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1

if ! command -v npm >/dev/null 2>&1; then
  # Debian's nodejs comes without npm; a Node.js that ships its own npm never gets here.
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends npm
fi

lock_hash=$(sha256sum "$peers_dir/package-lock.json" | cut -d' ' -f1)
if [[ -f "$stamp" && "$(cat "$stamp")" == "$lock_hash" ]]; then
  exit 0
fi

echo "Installing the npm packages of tests/peers"
(cd "$peers_dir" && npm ci --no-audit --no-fund)
echo "$lock_hash" >"$stamp"
