#!/usr/bin/env bash
# Pictures of the real app for the README, made again after any visual change:
# the built app under an X server of its own with a window manager and a fresh
# profile. A real screenshot (a terminal) gets a how-to drawn on it (steps, an
# arrow, a callout, a redacted token) and is opened in the editor; then the
# export dialog, the style library, the screenshot before and after, a web page
# (headless Chromium) in the browser frame, and the page on a laptop and a
# phone as one picture. Writes docs/images/*.png, optimised. Installs what it
# needs (Debian packages) when missing; builds first unless BUILD_DIR already
# holds a build.
# Usage: scripts/screenshots.sh
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=$root/docs/images

source "$root/scripts/packages.sh"
install_missing xvfb xauth openbox xdotool xterm imagemagick pngquant fonts-dejavu-core fonts-inter chromium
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

# The window whose name matches, once it is mapped (a missing one fails the
# script rather than hanging it); its picture into $2.
window() {
  local id
  id=$(timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -n 1) || true
  [[ -n $id ]] || { echo "no window named $1 appeared" >&2; return 1; }
  echo "$id"
}
shoot() { sleep 0.6; import -window "$1" "$2"; }  # lets the window finish its frame

# The picture the terminal styles and the web page shows: the sample poster.
shots=$work/shots
mkdir -p "$shots"
"$cli" sample -o "$shots/hero.png" --quiet

# A real screenshot to draw on: a terminal that styles the poster for real,
# then uploads it (that part only printed: nothing leaves the machine) with a
# made-up token, the kind of thing a screenshot must not show.
cols=86 rows=16 border=18
cat >"$work/session.sh" <<'EOF'
cd "$1"
prompt() { printf '\e[1;32m~/shots\e[0m \e[1;34m$\e[0m %s' "$1"; }
prompt $'pexiltrove-cli compose hero.png -o hero-card.png --preset lavender\n'
pexiltrove-cli compose hero.png -o hero-card.png --preset lavender
echo
prompt $'curl -H "Authorization: Bearer trk_live_9fQ2xL7vRm4sT8kZ3wYp" \\\n'
echo '>   -F file=@hero-card.png https://tracker.example.com/api/issues/412/files'
echo '{"id":9031,"name":"hero-card.png","size":"1600x1200",'
echo ' "url":"https://tracker.example.com/files/9031/hero-card.png"}'
prompt ''
exec sleep 60
EOF
PATH=$(dirname "$cli"):$PATH xterm -geometry "${cols}x$rows" -b "$border" -fa "DejaVu Sans Mono" -fs 13 \
  -bg "#1d2233" -fg "#dfe6f5" -cr "#8fa3c8" -title "Terminal" -e bash "$work/session.sh" "$shots" &
pids+=($!)
terminal=$(window "^Terminal$")
shoot "$terminal" "$work/terminal.png"
kill "${pids[-1]}"

# The how-to, placed on the terminal's character cells (column, row), measured
# from the shot so that another font size moves them along.
read -r width height < <(identify -format "%w %h\n" "$work/terminal.png")
cell() { awk -v at="$1" -v size="$width" -v edge="$border" -v n="$cols" 'BEGIN { printf "%d", edge + at * (size - 2 * edge) / n }'; }
line() { awk -v at="$1" -v size="$height" -v edge="$border" -v n="$rows" 'BEGIN { printf "%d", edge + at * (size - 2 * edge) / n }'; }
step_x=$(cell 82)
cat >"$work/how-to.json" <<EOF
[{"kind":"redact","rect":[$(($(cell 41) - 2)),$(line 3),$(($(cell 70) - $(cell 41) + 4)),$(($(line 4) - $(line 3)))],"color":"#4b5470"},
 {"kind":"step","at":[$step_x,$(line 0.5)]},
 {"kind":"arrow","from":[$(cell 32),$(line 2.1)],"to":[$(cell 14),$(line 1.6)]},
 {"kind":"step","at":[$step_x,$(line 3.5)]},
 {"kind":"callout","at":[$(cell 58),$(line 11)],"to":[$(cell 36),$(line 7)],"text":"Paste this link in the issue","size":22}]
EOF

# Its look: a preset, a dark window frame with a title, a style kept in the library.
"$cli" project "$work/terminal.png" -o "$work/terminal.pexiltrove" --preset lavender --canvas wide \
  --set browserFrame=true --set "frameTitle=Terminal — ~/shots" --set frameDark=true --set padding=0.07 \
  --annotate "$work/how-to.json" --quiet
styles=$XDG_DATA_HOME/Pexiltrove/Pexiltrove/styles
mkdir -p "$styles"
"$cli" style --from "$work/terminal.pexiltrove" -o "$styles/docs-dark.pexiltrove-style" --name "Docs dark" --quiet
"$cli" render "$work/terminal.pexiltrove" -o "$work/after.png" --quiet

# The editor with it open, at the size the rail shows in, the step tool in
# hand so that the style bar shows under the preview.
"$app" "$work/terminal.pexiltrove" >"$work/app.log" 2>&1 &
pids+=($!)
editor=$(window "Pexiltrove")
xdotool windowsize "$editor" 1320 850 windowmove "$editor" 0 0
window "^terminal — Pexiltrove$" >/dev/null  # opened: the title names it
xdotool windowactivate --sync "$editor" mousemove --window "$editor" 660 838 key n
mkdir -p "$out"
shoot "$editor" "$out/editor.png"
"$magick" "$out/editor.png" -crop 215x721+0+97 +repage "$out/style-library.png"  # the rail alone

# The export dialog, as Ctrl+E opens it.
xdotool key Escape key ctrl+e
dialog=$(window "^Export image$")
shoot "$dialog" "$out/export-dialog.png"
xdotool key Escape

# Before and after: the plain screenshot beside the composition, each 560 wide.
"$magick" \( "$work/terminal.png" -resize 560x -background "#f6f8fc" -gravity center -extent 560x315 \) \
  \( "$work/after.png" -resize 560x \) +gravity -bordercolor "#f6f8fc" -border 12 +append -border 12 \
  "$out/before-after.png"

# A web page, the issue the terminal attached the picture to, as a laptop and a
# phone show it (a browser of its own; as root Chromium runs only unsandboxed).
cp "$root/scripts/screenshots-page.html" "$shots/issue.html"
page() {
  local sandbox=()
  [ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)
  chromium --headless "${sandbox[@]}" --disable-gpu --disable-quic --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --user-data-dir="$work/chromium" --hide-scrollbars \
    --window-size="$1" --screenshot="$2" "file://$shots/issue.html" >>"$work/chromium.log" 2>&1
}
page 1280,840 "$work/page.png"
page 390,844 "$work/phone.png"

# The page in the browser frame, its address in the bar.
"$cli" compose "$work/page.png" -o "$work/browser.png" --preset glacier --canvas wide --set padding=0.07 \
  --set browserFrame=true --set frameKind=1 --set frameUrl=tracker.example.com/web/site/issues/412 --quiet
"$magick" "$work/browser.png" -resize 1200x "$out/browser-frame.png"

# Several images as one picture: the laptop's and the phone's, their sizes kept.
"$cli" compose "$work/page.png" "$work/phone.png" -o "$work/several.png" --combine row --gap 0.05 \
  --preset sand --canvas wide --set padding=0.07 --quiet
"$magick" "$work/several.png" -resize 1200x "$out/several-images.png"

for picture in "$out"/*.png; do
  pngquant --force --skip-if-larger --quality 80-98 --output "$picture" -- "$picture" || true
done
ls -l "$out"
