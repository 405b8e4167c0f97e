#!/usr/bin/env bash
# Installs, with apt-get, exactly the Debian packages that the build and the tests need and that
# are missing. Running it again when everything is present does nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libgraphicsmagick++1-dev graphicsmagick
  libgumbo-dev libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils x11-apps python3 fonts-dejavu-core
  apache2 chromium nodejs
  acl attr
  librsvg2-bin scdoc
  desktop-file-utils appstream groff-base lintian debhelper dpkg-dev fakeroot
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  # The npm tools of the agreement tests are checked even when no package is missing.
  exec "$(dirname "${BASH_SOURCE[0]}")/install-peer-tools.sh"
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

"$(dirname "${BASH_SOURCE[0]}")/install-peer-tools.sh"
