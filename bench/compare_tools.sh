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

im() {
  convert -size ${W}x${W} -define gradient:angle=225 gradient:'#DCE7FF-#5D7DFF' \
    \( -size ${W}x${W} xc:none -fill "rgba(0,0,0,$alpha)" \
       -draw "roundrectangle $left,$((top + dy)) $((left + cw)),$((top + dy + ch)) $r,$r" -blur 0x$sigma \) -composite \
    \( shot.png -resize "${cw}x${ch}!" \
       \( -size ${cw}x${ch} xc:black -fill white -draw "roundrectangle 0,0 $((cw - 1)),$((ch - 1)) $r,$r" \) \
       -alpha off -compose CopyOpacity -composite \) -compose Over -geometry +$left+$top -composite "$1"
}

rounded_mask() {  # rounded_mask OUT WIDTH HEIGHT RADIUS: white rounded rectangle on black
  local out=$1 w=$2 h=$3 rad=$4
  vips black "$out" "$w" "$h"
  vips draw_rect "$out" 255 "$rad" 0 $((w - 2 * rad)) "$h" --fill
  vips draw_rect "$out" 255 0 "$rad" "$w" $((h - 2 * rad)) --fill
  for cx in "$rad" $((w - rad - 1)); do for cy in "$rad" $((h - rad - 1)); do
    vips draw_circle "$out" 255 "$cx" "$cy" "$rad" --fill
  done; done
}

vipscmd() {
  vips xyz xy.v $W $W
  vips extract_band xy.v x.v 0; vips extract_band xy.v y.v 1
  vips subtract y.v x.v d.v
  vips linear d.v t.v 0.0001221 0.5
  vips linear t.v bg.v " -127 -106 0" "220 231 255"  # a leading space: not an option
  vips cast bg.v bgc.v uchar
  vips bandjoin_const bgc.v bga.v 255
  vips copy bga.v bg8.v --interpretation srgb
  vips black sm.v $W $W
  vips draw_rect sm.v 255 $((left + r)) $((top + dy)) $((cw - 2 * r)) $ch --fill
  vips draw_rect sm.v 255 $left $((top + dy + r)) $cw $((ch - 2 * r)) --fill
  vips gaussblur sm.v smb.v $sigma
  vips linear smb.v sa.v $alpha 0
  vips black z.v $W $W --bands 3
  vips bandjoin "z.v sa.v" shadowm.v
  vips cast shadowm.v shadowc.v uchar
  vips copy shadowc.v shadow.v --interpretation srgb
  vips composite2 bg8.v shadow.v withshadow.v over
  vips resize shot.png card.v 1.0809
  vips extract_band card.v cardrgb.v 0 --n 3
  vips extract_area cardrgb.v cardc.v 0 0 $cw $ch
  rounded_mask cm.v $cw $ch $r
  vips bandjoin "cardc.v cm.v" cardm.v
  vips copy cardm.v carda.v --interpretation srgb
  vips composite2 withshadow.v carda.v "$1" over --x $left --y $top
}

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
