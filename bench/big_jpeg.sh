#!/usr/bin/env bash
# A 40-MP JPEG (7296 x 5472, photo-like, written by shrink_on_load) composed
# into the default 1600 x 1200 canvas by pexiltrove-cli, against vipsthumbnail
# making a 1600 x 1200 thumbnail of it and djpeg decoding it; whole processes,
# interleaved, wall time and peak RSS by /usr/bin/time, medians.
# Needs: a build with benchmarks, and the Debian packages libvips-tools and
# libjpeg-turbo-progs. Usage: bench/big_jpeg.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$build/bench/shrink_on_load" write "$work" 2>/dev/null
# The same photo tagged Display P3, converted to sRGB as it is decoded.
QT_QPA_PLATFORM=offscreen "$build/bench/colour_bench" write "$work" 2>/dev/null
cli="$build/cli/pexiltrove-cli"

declare -A seconds kib
measure() {  # measure NAME COMMAND...: appends one run's figures
  local name=$1; shift
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>&1
  read -r s k < "$work/time"
  seconds[$name]+="$s "
  kib[$name]+="$k "
}
median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

for _ in $(seq "$runs"); do
  measure cli "$cli" compose "$work/photo.jpg" -o "$work/out.jpg" --quiet
  measure vipsthumbnail vipsthumbnail "$work/photo.jpg" -s 1600x1200 -o "$work/thumb.jpg"
  measure cli-p3 "$cli" compose "$work/photo-p3.jpg" -o "$work/out.jpg" --quiet
  measure vipsthumbnail-p3 vipsthumbnail "$work/photo-p3.jpg" -s 1600x1200 -o "$work/thumb.jpg[profile=srgb]" --export-profile srgb
  measure djpeg-1/8 djpeg -scale 1/8 -outfile /dev/null "$work/photo.jpg"
  measure djpeg-1/2 djpeg -scale 1/2 -outfile /dev/null "$work/photo.jpg"
  measure djpeg djpeg -outfile /dev/null "$work/photo.jpg"
done
printf '%-15s %9s %9s   (median of %d; all runs)\n' "" "s" "MiB" "$runs"
for name in cli vipsthumbnail cli-p3 vipsthumbnail-p3 djpeg-1/8 djpeg-1/2 djpeg; do
  s=$(echo "${seconds[$name]}" | median)
  k=$(echo "${kib[$name]}" | median)
  printf '%-15s %9s %9.1f   %s\n' "$name" "$s" "$(echo "$k / 1024" | bc -l)" "${seconds[$name]}"
done
c=$(echo "${seconds[cli]}" | median); v=$(echo "${seconds[vipsthumbnail]}" | median)
ck=$(echo "${kib[cli]}" | median); vk=$(echo "${kib[vipsthumbnail]}" | median)
printf 'cli / vipsthumbnail: time %.2f (target <= 0.6), peak RSS %.2f (target <= 1.5)\n' \
  "$(echo "$c / $v" | bc -l)" "$(echo "$ck / $vk" | bc -l)"
c=$(echo "${seconds[cli-p3]}" | median); v=$(echo "${seconds[vipsthumbnail-p3]}" | median)
ck=$(echo "${kib[cli-p3]}" | median); vk=$(echo "${kib[vipsthumbnail-p3]}" | median)
printf 'tagged Display P3, both converting to sRGB: time %.2f, peak RSS %.2f\n' \
  "$(echo "$c / $v" | bc -l)" "$(echo "$ck / $vk" | bc -l)"
