#!/usr/bin/env bash
# Sets everything up, builds and starts the app (it needs a display: X11 or Wayland).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
exec "$BUILD_DIR/host/pexiltrove" "$@"
