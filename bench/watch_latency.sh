#!/usr/bin/env bash
# pexiltrove-cli watch: the time from a screenshot's last write to its styled
# output on disk, 20 times, median and spread. The input is a 2880 x 1800 PNG
# (the sample poster scaled), copied in by one write each time.
# Needs: a build with the benchmarks (scripts/setup.sh) and python3.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cli=${CLI:-$root/build/cli/pexiltrove-cli}
bench=${BENCH:-$root/build/bench/batch_bench}
work=$(mktemp -d)
mkdir -p "$work/shots"
"$bench" make "$work/shot.png"
"$cli" watch "$work/shots" --out-dir "$work/styled" --quiet &
watch=$!
trap 'kill -INT $watch 2>/dev/null; wait $watch 2>/dev/null; rm -rf "$work"' EXIT
sleep 1

python3 - "$work" <<'PY'
import os, shutil, statistics, sys, time
work = sys.argv[1]
with open(os.path.join(work, "shot.png"), "rb") as f:
    data = f.read()
times = []
for i in range(20):
    target = os.path.join(work, "shots", f"shot-{i:02}.png")
    output = os.path.join(work, "styled", f"shot-{i:02}-zephon.png")
    with open(target, "wb") as f:
        f.write(data)
    written = time.monotonic()
    while not os.path.exists(output):
        time.sleep(0.002)
    times.append((time.monotonic() - written) * 1000)
    time.sleep(0.2)
times.sort()
print(f"last write -> output, 20 files: median {statistics.median(times):.0f} ms, "
      f"min {times[0]:.0f} ms, max {times[-1]:.0f} ms")
PY
