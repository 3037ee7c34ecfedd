#!/usr/bin/env bash
# The app's batch ("Apply to images…", two images at a time on workers)
# against `pexiltrove-cli compose --out-dir --jobs 2`: 20 and 200 screenshots
# (2880 x 1800 PNG) into the default 1600 x 1200 PNG, wall seconds and peak
# RSS from /usr/bin/time, one run each, in turns.
# Needs: a build with the benchmarks (scripts/setup.sh) and /usr/bin/time.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cli=${CLI:-$root/build/cli/pexiltrove-cli}
bench=${BENCH:-$root/build/bench/batch_bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/in"
"$bench" make "$work/shot.png"
for i in $(seq -w 1 200); do ln "$work/shot.png" "$work/in/shot-$i.png"; done

# Prints "seconds peak-MiB" of one command.
measure() {
  local out=$1; shift
  rm -rf "$out" && mkdir -p "$out"
  /usr/bin/time -f '%e %M' -o "$work/time.txt" "$@" > /dev/null
  read -r seconds kib < "$work/time.txt"
  echo "$seconds $((kib / 1024))"
}

printf '%-6s %-22s %-22s\n' files "app batch (s, MiB)" "cli --jobs 2 (s, MiB)"
for n in 20 200; do
  files=$(ls "$work"/in/*.png | head -n "$n")
  # shellcheck disable=SC2086
  app=$(measure "$work/out-app" "$bench" run "$work/out-app" $files)
  # shellcheck disable=SC2086
  cli_=$(measure "$work/out-cli" "$cli" compose $files --out-dir "$work/out-cli" --jobs 2 --quiet)
  printf '%-6s %-22s %-22s\n' "$n" "$app" "$cli_"
done
