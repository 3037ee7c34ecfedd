#!/usr/bin/env bash
# Sets everything up, builds and starts the app.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"

app="$BUILD_DIR/host/pexiltrove"
if [ ! -x "$app" ]; then
  echo "The app window is not built yet: this checkout has the editor core and its tests only." >&2
  exit 1
fi
exec "$app" "$@"
