#!/usr/bin/env bash
# Whole-process timings: pexiltrove-cli against ImageMagick and the vips command
# doing the same composition of a 2880 x 1800 PNG on a 4096 x 4096 canvas
# (diagonal gradient, blurred drop shadow, rounded card), to PNG and to JPEG.
# Needs: a build (scripts/setup.sh), and the Debian packages imagemagick and libvips-tools.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cli=${CLI:-$root/build/cli/pexiltrove-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The source: the sample poster, scaled up to a 2880 x 1800 "screenshot".
"$cli" sample -o poster.png --quiet
convert poster.png -resize '2880x1800!' shot.png

# The geometry pexiltrove lays out for this source at 4096 x 4096 with the default look.
W=${SIZE:-4096}; left=492; top=1075; cw=3113; ch=1946; r=102; dy=61; sigma=60.4; alpha=0.175

# Wall seconds of one command; a failing command stops the script.
seconds() {
  local start=$(date +%s.%N)
  "$@" > /dev/null 2> err.txt || { echo "failed: $*" >&2; cat err.txt >&2; exit 1; }
  echo "$(date +%s.%N) - $start" | bc
}

source "$root/bench/other_tools.sh"
im() { im_compose shot.png "$1"; }
vipscmd() { vips_compose shot.png "$1"; }

printf '%-34s %8s %8s\n' "tool" "PNG (s)" "JPEG (s)"
printf '%-34s %8.2f %8.2f\n' "pexiltrove-cli compose" \
  "$(seconds "$cli" compose shot.png -o out.png --set width=$W --set height=$W)" \
  "$(seconds "$cli" compose shot.png -o out.jpg --set width=$W --set height=$W)"
printf '%-34s %8.2f %8.2f\n' "ImageMagick convert" "$(seconds im im.png)" "$(seconds im im.jpg)"
printf '%-34s %8.2f %8.2f\n' "vips commands" "$(seconds vipscmd vips.png)" "$(seconds vipscmd vips.jpg)"

# KEEP=DIR keeps the six outputs, to look at them side by side.
if [ -n "${KEEP:-}" ]; then mkdir -p "$KEEP" && cp out.png out.jpg im.png im.jpg vips.png vips.jpg "$KEEP"/; fi

# A batch of 20 images on one and on two threads.
mkdir batch
for i in $(seq 1 20); do cp shot.png "batch/shot$i.png"; done
printf '%-34s %8.2f\n' "compose 20 × 2880x1800, --jobs 1" "$(seconds "$cli" compose batch/*.png --out-dir out1 --jobs 1)"
printf '%-34s %8.2f\n' "compose 20 × 2880x1800, --jobs 2" "$(seconds "$cli" compose batch/*.png --out-dir out2 --jobs 2)"
