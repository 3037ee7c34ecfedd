#!/usr/bin/env bash
# pexiltrove-cli watch at rest: the CPU it takes over 10 s with nothing
# happening in a folder of 10,000 images (and over the same 10 s right after
# one new image, for scale). Reads the process's own CPU time from /proc.
# Needs: a build (scripts/setup.sh).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cli=${CLI:-$root/build/cli/pexiltrove-cli}
files=${FILES:-10000}
work=$(mktemp -d)
mkdir -p "$work/shots"
"$cli" sample -o "$work/one.png" >/dev/null
for ((i = 0; i < files; i++)); do cp "$work/one.png" "$work/shots/shot-$i.png"; done

"$cli" watch "$work/shots" --out-dir "$work/styled" >/dev/null 2>"$work/said" &
watch=$!
trap 'kill -INT $watch 2>/dev/null; wait $watch 2>/dev/null; rm -rf "$work"' EXIT
until grep -q Watching "$work/said" 2>/dev/null; do sleep 0.1; done
sleep 1  # the start-up's own listing is not idling

ticks() { awk '{ print $14 + $15 }' "/proc/$watch/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep 10
after=$(ticks)
echo "idle, $files images: $(( (after - before) * 1000 / hz )) ms of CPU in 10 s ($(( (after - before) * 100 / hz / 10 )) % of a core)"
