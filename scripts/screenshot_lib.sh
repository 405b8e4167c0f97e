# The start shared by the screenshot scripts, sourced with their arguments
# after they set `shot` (the file in docs/ to write): finds the built editor,
# runs the script again under its own Xvfb, and gives it a private home whose
# profile has the hints off, so that the hints window stays out of the picture.
build=${1:-build}
editor="$PWD/$build/src/shell/quorvel"
find_subimage="$PWD/$build/tests/window/find_subimage"
out="$PWD/docs/$shot"
[[ -x "$editor" && -x "$find_subimage" ]] || { echo "build the editor first (make build)"; exit 1; }

if [[ -z "${QUORVEL_IN_XVFB:-}" ]]; then
  QUORVEL_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi

source tests/window/window_lib.sh
make_private_home
mkdir -p "$XDG_CONFIG_HOME/Quorvel"
printf '[Quorvel]\nHints=NO\n' >"$XDG_CONFIG_HOME/Quorvel/Quorvel.ini"
