#!/usr/bin/env bash
# Quorvel installed as a packager installs it: `cmake --install` into a
# temporary DESTDIR under a prefix of its own. Every file is where the desktop
# and man(1) look for it; the desktop entry, the metainfo and the man pages
# pass their checkers; the installed quorvel-map answers --version and
# converts a map; the installed editor answers --help without a display and,
# started with a page alone, shows the page's map over the picture the page
# names, in a window that has the application icon.
set -euo pipefail
build=$1
source_dir=$2
find_subimage=$3
editor=unused
source "$source_dir/tests/window/window_lib.sh"
make_private_home

for tool in desktop-file-validate appstreamcli groff; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"; exit 77; }
done

prefix=/opt/quorvel-check
root="$work/destdir"
DESTDIR="$root" cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; fail "the install failed"; }
installed="$root$prefix"
id=org.quorvel.quorvel
expected_files=(
  bin/quorvel bin/quorvel-map
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man1/quorvel.1 share/man/man1/quorvel-map.1
)
for size in 16 22 24 32 48 64 128 256; do expected_files+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for file in "${expected_files[@]}"; do
  [[ -s "$installed/$file" ]] || fail "not installed: $prefix/$file"
done
(cd "$installed" && find . -type f | sed 's|^\./||' | sort) >"$work/installed.txt"
printf '%s\n' "${expected_files[@]}" | sort >"$work/expected.txt"
diff "$work/expected.txt" "$work/installed.txt" >&2 || fail "the install holds other files than those above"
for size in 16 48 256; do
  [[ $(gm identify -format '%wx%h' "$installed/share/icons/hicolor/${size}x${size}/apps/$id.png") == "${size}x${size}" ]] \
    || fail "the ${size}x${size} icon has another size"
done

desktop-file-validate "$installed/share/applications/$id.desktop" >"$work/desktop.out" 2>&1 \
  && ! [[ -s "$work/desktop.out" ]] || { cat "$work/desktop.out" >&2; fail "desktop-file-validate finds fault with the desktop entry"; }
grep -qx 'Exec=quorvel %F' "$installed/share/applications/$id.desktop" || fail "the desktop entry does not start quorvel %F"
grep -qx "Icon=$id" "$installed/share/applications/$id.desktop" || fail "the desktop entry's icon is not $id"
appstreamcli validate --pedantic --no-net "$installed/share/metainfo/$id.metainfo.xml" >"$work/metainfo.out" 2>&1 \
  || { cat "$work/metainfo.out" >&2; fail "appstreamcli finds fault with the metainfo"; }
for page in quorvel quorvel-map; do
  LC_ALL=C.UTF-8 groff -man -ww -z "$installed/share/man/man1/$page.1" 2>"$work/man.out" && ! [[ -s "$work/man.out" ]] \
    || { cat "$work/man.out" >&2; fail "groff warns about the man page $page(1)"; }
done

# One version everywhere: the programs, the metainfo's release, the package.
version=$("$installed/bin/quorvel-map" --version) || fail "quorvel-map --version failed"
[[ "$version" =~ ^quorvel-map\ ([0-9.]+)$ ]] || fail "quorvel-map --version printed '$version'"
number=${BASH_REMATCH[1]}
[[ $(env -u DISPLAY -u WAYLAND_DISPLAY "$installed/bin/quorvel" --version) == "quorvel $number" ]] \
  || fail "quorvel --version does not print 'quorvel $number' without a display"
env -u DISPLAY -u WAYLAND_DISPLAY "$installed/bin/quorvel" --help | grep -q '^Usage: quorvel \[PICTURE\] \[MAP\]' \
  || fail "quorvel --help does not print the usage without a display"
grep -q "<release version=\"$number\"" "$installed/share/metainfo/$id.metainfo.xml" || fail "the metainfo has no release $number"
[[ $(head -n 1 "$source_dir/debian/changelog") == "quorvel ($number) "* ]] || fail "debian/changelog does not begin with $number"

printf 'rect a.htm 10,10 50,40\r\ndefault index.htm\r\n' >"$work/nav.map"
"$installed/bin/quorvel-map" convert "$work/nav.map" --to html --name nav --picture nav.gif -o "$work/nav.htm" || fail "the installed convert failed"
printf '<img src="nav.gif" usemap="#nav">\r\n<map name="nav">\r\n<area shape="rect" coords="10,10,50,40" href="a.htm">\r\n<area shape="default" href="index.htm">\r\n</map>\r\n' \
  >"$work/expected.htm"
cmp "$work/nav.htm" "$work/expected.htm" || { od -c "$work/nav.htm" >&2; fail "the installed convert wrote other bytes"; }

# The page alone, its picture in a folder beside it.
mkdir -p "$work/site/images"
gm convert -size 90x60 xc:'#1f8a4c' -fill '#d1242f' -draw 'rectangle 0,0 29,59' \
  -fill '#2457d6' -draw 'rectangle 60,0 89,59' "$work/site/images/stripes.bmp"
gm convert "$work/site/images/stripes.bmp" -crop 90x15+0+45 "$work/expected.png"
printf '<html><body>\r\n<img src="images/stripes.bmp" usemap="#nav">\r\n<map name="nav">\r\n<area shape="rect" coords="10,10,50,40" href="a.htm">\r\n</map>\r\n</body></html>\r\n' \
  >"$work/site/index.html"
# The icon theme of the install is where the editor finds its icon.
export XDG_DATA_DIRS="$installed/share:/usr/share"
(cd "$work/cwd" && exec "$installed/bin/quorvel" ../site/index.html >"$work/editor.log" 2>&1) &
editor_pid=$!
main=$(wait_window "^Quorvel - $work/site/index\\.html \\[nav\\] \"HTML\"\$")
wait_for_picture "$work/shot.png" "$work/expected.png" "the page's picture is not shown on the screen"
# The strip under the HotSpot is found; the HotSpot's left edge (x 10) is
# drawn over the picture's first stripe 25 rows up from it.
read -r sx sy < <("$find_subimage" "$work/shot.png" "$work/expected.png")
pixel() { gm convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1; }
[[ $(pixel $((sx + 10)) $((sy - 20))) != "#D1242F" ]] || fail "no outline of the map's HotSpot over the picture"
[[ $(pixel $((sx + 5)) $((sy - 20))) == "#D1242F" ]] || fail "the picture is not under the map where expected"

# The window's icon (_NET_WM_ICON: width, height, then ARGB pixels, for each
# size) is the application icon: each size it holds has the pixels of the
# installed PNG of that size.
xprop -id "$main" -notype -f _NET_WM_ICON 32c _NET_WM_ICON >"$work/icon.txt" 2>&1 || fail "xprop could not read the window"
python3 - "$work/icon.txt" "$installed/share/icons/hicolor" "$id" <<'PY' || fail "the window has not the application icon (_NET_WM_ICON)"
import subprocess, sys
text, theme, name = sys.argv[1:]
line = open(text).read()
if "=" not in line:
    sys.exit("no _NET_WM_ICON: " + line.strip())
values = [int(v) for v in line.split("=", 1)[1].replace(",", " ").split()]
sizes = []
while values:
    w, h = values[0], values[1]
    pixels, values = values[2:2 + w * h], values[2 + w * h:]
    raw = subprocess.run(["gm", "convert", f"{theme}/{w}x{h}/apps/{name}.png", "rgba:-"],
                         capture_output=True, check=True).stdout
    for i, argb in enumerate(pixels):
        r, g, b, a = raw[4 * i:4 * i + 4]
        shown = ((argb >> 16) & 255, (argb >> 8) & 255, argb & 255, argb >> 24)
        if abs(shown[3] - a) > 2 or (a > 0 and max(abs(x - y) for x, y in zip(shown[:3], (r, g, b))) > 2):
            sys.exit(f"the {w}x{h} icon differs at pixel {i}: {shown} for {(r, g, b, a)}")
    sizes.append(f"{w}x{h}")
if not sizes:
    sys.exit("an empty _NET_WM_ICON")
print("window icon sizes:", " ".join(sizes))
PY

# The desktop tells the editor's windows by their class: the entry's
# StartupWMClass is the class of the window.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$installed/share/applications/$id.desktop")
xprop -id "$main" WM_CLASS | grep -q ", \"$wm_class\"\$" \
  || fail "the window's class is not the desktop entry's StartupWMClass '$wm_class': $(xprop -id "$main" WM_CLASS)"

exit_from_file_menu
echo "ok: installed under $prefix, entries valid, quorvel-map converts, the editor opens a page alone with its icon"
