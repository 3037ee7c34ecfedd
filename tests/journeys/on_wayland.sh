#!/usr/bin/env bash
# The journey suite once more on a real Wayland compositor: weston's X11
# backend inside an X server of our own, the app a Wayland client of it.
# Usage: on_wayland.sh JOURNEY_TESTS
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/xvfb.sh
source "$here/../support/xvfb.sh"

journeys=$1
work=$(mktemp -d)
weston=
cleanup() {
  [[ -n $weston ]] && kill "$weston" 2>/dev/null && wait "$weston" 2>/dev/null
  [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" 1600x1000
mkdir -m 700 "$work/run"
socket=$work/run/pexiltrove-journeys
XDG_RUNTIME_DIR=$work/run weston --backend=x11-backend.so --socket=pexiltrove-journeys --no-config \
  --width=1500 --height=950 --idle-time=0 >"$work/weston.log" 2>&1 &
weston=$!
# Weston says nothing when it is ready; its socket is there once it takes clients.
for _ in $(seq 200); do
  [[ -S $socket ]] && break
  kill -0 "$weston" 2>/dev/null || break
  sleep 0.05
done
if [[ ! -S $socket ]]; then
  echo "weston did not start:" >&2
  cat "$work/weston.log" >&2
  exit 1
fi

# Wayland only: no X display. The socket by its absolute path, as the
# journeys give the app a runtime folder of their own. Under the sanitizers
# leaks are not looked for here: Qt's Wayland plug-in keeps the clipboard's
# and the client library's objects until the process ends, and the same suite
# is checked for ours off screen.
export XDG_RUNTIME_DIR=$work/run WAYLAND_DISPLAY=$socket
env -u DISPLAY QT_QPA_PLATFORM=wayland ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$journeys" "${@:2}"

# The command line's copy on Wayland: pasteable once the command has returned.
if [[ -n ${CLI:-} ]]; then
  unset DISPLAY
  "$CLI" sample -o "$work/poster.png" --quiet
  "$CLI" compose "$work/poster.png" -o "$work/card.png" --quiet
  "$CLI" compose "$work/poster.png" --copy --quiet
  timeout 10 wl-paste --no-newline --type image/png > "$work/pasted.png"
  cmp -s "$work/card.png" "$work/pasted.png" || { echo "compose --copy on Wayland pasted other bytes" >&2; exit 1; }
  echo replaced | wl-copy
fi
