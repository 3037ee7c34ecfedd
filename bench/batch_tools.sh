#!/usr/bin/env bash
# A batch at the limit: N screenshots (2880 x 1800 PNG, the sample poster
# scaled) composed by `pexiltrove-cli compose --out-dir` (two jobs), by a shell
# loop of ImageMagick and by one of the vips command, each run two at a time
# with `xargs -P 2`; then our peak RSS at 20 and at N files. The composition is
# compare_tools.sh's (diagonal gradient, blurred drop shadow, rounded card) on
# a 1200 x 1200 canvas: the default canvas's shorter side, from which every
# length of the layout derives, so the card is the default's; the tools'
# gradient is written for a square.
# Needs: a build, and the Debian packages imagemagick, libvips-tools and bc.
# Usage: bench/batch_tools.sh [BUILD_DIR] [N]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
count=${2:-200}
cli="$build/cli/pexiltrove-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$cli" sample -o poster.png --quiet
convert poster.png -resize '2880x1800!' shot.png
mkdir in
for i in $(seq 1 "$count"); do cp shot.png "in/shot$i.png"; done
mkdir in20
for i in $(seq 1 20); do cp shot.png "in20/shot$i.png"; done

# The layout pexiltrove gives this source on a 1200 x 1200 canvas.
W=1200; left=144; top=315; cw=912; ch=570; r=30; dy=18; sigma=17.7; alpha=0.175

cat > im.sh <<SCRIPT
#!/usr/bin/env bash
set -e
out="\$2"
convert -size ${W}x${W} -define gradient:angle=225 gradient:'#DCE7FF-#5D7DFF' \\
  \\( -size ${W}x${W} xc:none -fill "rgba(0,0,0,$alpha)" \\
     -draw "roundrectangle $left,$((top + dy)) $((left + cw)),$((top + dy + ch)) $r,$r" -blur 0x$sigma \\) -composite \\
  \\( "\$1" -resize "${cw}x${ch}!" \\
     \\( -size ${cw}x${ch} xc:black -fill white -draw "roundrectangle 0,0 $((cw - 1)),$((ch - 1)) $r,$r" \\) \\
     -alpha off -compose CopyOpacity -composite \\) -compose Over -geometry +$left+$top -composite "\$out"
SCRIPT

cat > vips.sh <<SCRIPT
#!/usr/bin/env bash
set -e
t=\$(mktemp -d); trap 'rm -rf "\$t"' EXIT; cd "\$t"
vips xyz xy.v $W $W
vips extract_band xy.v x.v 0; vips extract_band xy.v y.v 1
vips subtract y.v x.v d.v
vips linear d.v t.v $(echo "scale=7; 1 / (2 * $W)" | bc) 0.5
vips linear t.v bg.v " -127 -106 0" "220 231 255"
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
vips resize "\$1" card.v $(echo "scale=5; $cw / 2880" | bc)
vips extract_band card.v cardrgb.v 0 --n 3
vips extract_area cardrgb.v cardc.v 0 0 $cw $ch
vips black cm.v $cw $ch
vips draw_rect cm.v 255 $r 0 $((cw - 2 * r)) $ch --fill
vips draw_rect cm.v 255 0 $r $cw $((ch - 2 * r)) --fill
for cx in $r $((cw - r - 1)); do for cy in $r $((ch - r - 1)); do vips draw_circle cm.v 255 \$cx \$cy $r --fill; done; done
vips bandjoin "cardc.v cm.v" cardm.v
vips copy cardm.v carda.v --interpretation srgb
vips composite2 withshadow.v carda.v "\$2" over --x $left --y $top
SCRIPT
chmod +x im.sh vips.sh

# Wall seconds and peak KiB of one command.
timed() {
  /usr/bin/time -f "%e %M" -o time.txt "$@" > /dev/null 2> err.txt || { cat err.txt >&2; exit 1; }
  cat time.txt
}

mkdir out-cli out-cli20 out-im out-vips
read -r ours ours_kib < <(timed "$cli" compose in/*.png --out-dir out-cli --set width=$W --set height=$W --jobs 2 --quiet)
read -r ours20 ours20_kib < <(timed "$cli" compose in20/*.png --out-dir out-cli20 --set width=$W --set height=$W --jobs 2 --quiet)
read -r im _ < <(timed bash -c "ls in/*.png | xargs -P 2 -I{} sh -c './im.sh {} out-im/\$(basename {})'")
read -r vipst _ < <(timed bash -c "ls in/*.png | xargs -P 2 -I{} sh -c '$work/vips.sh $work/{} $work/out-vips/\$(basename {})'")
for d in out-cli out-im out-vips; do [ "$(ls "$d" | wc -l)" -eq "$count" ] || { echo "$d: not $count outputs" >&2; exit 1; }; done

printf '%-40s %9s\n' "$count screenshots to PNG, two at a time" "seconds"
printf '%-40s %9.2f\n' "pexiltrove-cli compose --jobs 2" "$ours"
printf '%-40s %9.2f   (%.1fx ours; target >= 10x)\n' "ImageMagick, xargs -P 2" "$im" "$(echo "$im / $ours" | bc -l)"
printf '%-40s %9.2f   (%.1fx ours; target >= 3x)\n' "vips commands, xargs -P 2" "$vipst" "$(echo "$vipst / $ours" | bc -l)"
printf 'our peak RSS: %.1f MiB at 20 files, %.1f MiB at %d (%.2fx)\n' "$(echo "$ours20_kib / 1024" | bc -l)" \
  "$(echo "$ours_kib / 1024" | bc -l)" "$count" "$(echo "$ours_kib / $ours20_kib" | bc -l)"
if [ -n "${KEEP:-}" ]; then mkdir -p "$KEEP" && cp out-cli/shot1-zephon.png "$KEEP/ours.png" && cp out-im/shot1.png "$KEEP/im.png" && cp out-vips/shot1.png "$KEEP/vips.png"; fi
