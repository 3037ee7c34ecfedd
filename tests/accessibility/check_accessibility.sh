#!/usr/bin/env bash
# The app as a screen reader meets it: started under a virtual X server with
# its own session bus and accessibility bus, its tree walked over AT-SPI.
# Usage: check_accessibility.sh PATH/TO/pexiltrove
set -euo pipefail

app=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A new user: data, settings and runtime folders of its own.
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# The bindings belong to Debian's own Python, whatever else is on the PATH.
python=/usr/bin/python3

export PEXILTROVE_APP=$app PEXILTROVE_WORK=$work
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
# The bus libraries keep a few allocations for the life of the process.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
# A server of its own.
source "$here/../support/xvfb.sh"
xvfb=
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
start_xvfb "$work" 1600x1000
dbus-run-session -- "$python" "$here/walk_tree.py"
