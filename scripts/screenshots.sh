#!/usr/bin/env bash
# Pictures of the real app for the README, made again after any visual change:
# the built app under an X server of its own with a window manager, a fresh
# profile, a real screenshot (a terminal) styled in it, the export dialog, the
# style library, and the screenshot before and after. Writes docs/images/*.png,
# optimised. Installs what it needs (Debian packages) when missing; builds
# first unless BUILD_DIR already holds a build.
# Usage: scripts/screenshots.sh
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=$root/docs/images

source "$root/scripts/packages.sh"
install_missing xvfb xauth openbox xdotool xterm imagemagick pngquant fonts-dejavu-core
[ -x "$build/host/pexiltrove" ] || BUILD_DIR=$build "$root/scripts/setup.sh"
app=$build/host/pexiltrove
cli=$build/cli/pexiltrove-cli
magick=/usr/bin/convert  # ImageMagick's own, whatever else is on the PATH

source "$root/tests/support/xvfb.sh"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" 1320x900
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
export XDG_RUNTIME_DIR=$work/run LANG=C.UTF-8 LANGUAGE=en
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

# The window whose name matches, once it is mapped; its picture into $2.
window() { xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
shoot() { sleep 0.6; import -window "$1" "$2"; }  # lets the window finish its frame

# A real screenshot to style: a terminal with the tool's help in it.
PATH=$(dirname "$cli"):$PATH xterm -geometry 100x24 -fa "DejaVu Sans Mono" -fs 11 -bg "#1d2233" -fg "#dfe6f5" \
  -cr "#1d2233" -title "Terminal" -e bash -c "pexiltrove-cli --help | head -n 22; exec sleep 60" &
pids+=($!)
terminal=$(window "^Terminal$")
shoot "$terminal" "$work/terminal.png"
kill "${pids[-1]}"

# Its look: a preset, the window frame with a title, a style kept in the library.
"$cli" project "$work/terminal.png" -o "$work/terminal.pexiltrove" --preset lavender \
  --set browserFrame=true --set "frameTitle=pexiltrove-cli --help" --set padding=0.09
styles=$XDG_DATA_HOME/Pexiltrove/Pexiltrove/styles
mkdir -p "$styles"
"$cli" style --from "$work/terminal.pexiltrove" -o "$styles/docs-dark.pexiltrove-style" --name "Docs dark"
"$cli" compose "$work/terminal.png" -o "$work/after.png" --style "$styles/docs-dark.pexiltrove-style"

# The editor with it open, at the size the rail shows in.
"$app" "$work/terminal.pexiltrove" >"$work/app.log" 2>&1 &
pids+=($!)
editor=$(window "Pexiltrove")
xdotool windowsize "$editor" 1320 850 windowmove "$editor" 0 0
xdotool search --sync --onlyvisible --name "^terminal — Pexiltrove$" >/dev/null  # opened: the title names it
mkdir -p "$out"
shoot "$editor" "$out/editor.png"
"$magick" "$out/editor.png" -crop 300x850+0+0 +repage "$out/style-library.png"

# The export dialog, as Ctrl+E opens it.
xdotool windowactivate --sync "$editor" key ctrl+e
dialog=$(window "^Export image$")
shoot "$dialog" "$out/export-dialog.png"
xdotool key Escape

# Before and after: the plain screenshot beside the composition, each 560 wide.
"$magick" \( "$work/terminal.png" -resize 560x -background "#f6f8fc" -gravity center -extent 560x420 \) \
  \( "$work/after.png" -resize 560x \) +gravity -bordercolor "#f6f8fc" -border 12 +append -border 12 \
  "$out/before-after.png"

for picture in "$out"/*.png; do
  pngquant --force --skip-if-larger --quality 80-98 --output "$picture" -- "$picture" || true
done
ls -l "$out"
