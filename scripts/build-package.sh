#!/usr/bin/env bash
# Builds the Debian package of Quorvel (debian/, with dpkg-buildpackage) from a
# copy of the source tree in BUILD/package, so that nothing is written beside
# the tree itself, and checks it with lintian: an error or a warning fails.
# Leaves BUILD/package/quorvel_VERSION_ARCH.deb and its -dbgsym package.
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
source_dir=$PWD
mkdir -p "$build"
out=$(cd "$build" && pwd)/package
version=$(dpkg-parsechangelog -S Version)
rm -rf "$out"
mkdir -p "$out/quorvel-$version"
# The tree without its builds and its git data.
tar -C "$source_dir" --exclude='./build*' --exclude='./.git' --exclude='./.ccache' -cf - . \
  | tar -C "$out/quorvel-$version" -xf -

echo "== building the package in $out"
(cd "$out/quorvel-$version" &&
  DEB_BUILD_OPTIONS="parallel=${JOBS:-$(nproc)}${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}" \
    dpkg-buildpackage -b -us -uc >"$out/build.log" 2>&1) \
  || { tail -n 25 "$out/build.log" >&2; echo "FAIL: dpkg-buildpackage failed; the whole log is $out/build.log" >&2; exit 1; }
rm -rf "$out/quorvel-$version"

debs=("$out"/*.deb)
echo "== lintian"
lintian --display-info --fail-on error,warning "${debs[@]}"
echo "== built:"
for deb in "${debs[@]}"; do
  echo "$deb"
done
main_deb=$(ls "$out"/quorvel_*.deb)
echo "Install it with: sudo apt-get install ./${main_deb#"$source_dir/"}"
