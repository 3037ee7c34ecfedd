#!/usr/bin/env bash
# Listing 20,000 saved styles in the user's own order (order.json naming them
# all, newest first): `pexiltrove-cli styles`, the same listing the app's
# style library reads, timed whole (start, read, sort, print), best of three.
# Needs: a build (scripts/setup.sh) and python3.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cli=${CLI:-$root/build/cli/pexiltrove-cli}
count=${STYLES:-20000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
styles=$work/data/Pexiltrove/Pexiltrove/styles
mkdir -p "$styles"
python3 - "$styles" "$count" <<'PY'
import json, os, sys
folder, count = sys.argv[1], int(sys.argv[2])
names = []
for i in range(count):
    name = f"style-{i:05}.pexiltrove-style"
    with open(os.path.join(folder, name), "w") as f:
        json.dump({"format": "pexiltrove-style", "version": 1, "name": f"Style {i}", "settings": {"padding": 0.1}}, f)
    names.append(name)
with open(os.path.join(folder, "order.json"), "w") as f:
    json.dump(list(reversed(names)), f)
PY
best=
for _ in 1 2 3; do
  start=$(date +%s%N)
  XDG_DATA_HOME=$work/data "$cli" styles > /dev/null
  took=$(( ($(date +%s%N) - start) / 1000000 ))
  [[ -z $best || $took -lt $best ]] && best=$took
done
echo "$count styles listed in order: $best ms"
