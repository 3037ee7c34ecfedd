#!/usr/bin/env bash
# Cold start: from the process's start until the editor is shown with a
# restored 2880 × 1800 session (the window title names the image once the
# page is up). With IMAGE, the app is started on that file instead (a fresh
# data folder each run) and the same moment is timed: the first composed
# frame. Needs an X display (e.g. Xvfb) and xdotool.
# Usage: bench/cold_start.sh [BUILD_DIR] [RUNS] [IMAGE]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
image=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cli="$build/cli/pexiltrove-cli"
"$cli" sample -o "$work/poster.png" >/dev/null
"$cli" compose "$work/poster.png" -o "$work/big.png" --set width=2880 --set height=1800 --set padding=0 >/dev/null
session="$work/data/Pexiltrove/Pexiltrove/studio"
mkdir -p "$session"
"$cli" project "$work/big.png" -o "$session/session.pexiltrove" >/dev/null

for run in $(seq "$runs"); do
  if [ -n "$image" ]; then
    rm -rf "$work/fresh"
    title="^$(basename "${image%.*}") — Pexiltrove\$"
    start=$(date +%s%N)
    XDG_DATA_HOME="$work/fresh" "$build/host/pexiltrove" "$image" >/dev/null 2>&1 &
  else
    title='^big — Pexiltrove$'
    start=$(date +%s%N)
    XDG_DATA_HOME="$work/data" "$build/host/pexiltrove" >/dev/null 2>&1 &
  fi
  app=$!
  until xdotool search --name "$title" >/dev/null 2>&1; do sleep 0.005; done
  echo "run $run: $(( ($(date +%s%N) - start) / 1000000 )) ms"
  kill "$app"
  wait "$app" 2>/dev/null || true
done
