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
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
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

source "$root/bench/other_tools.sh"
export W left top cw ch r dy sigma alpha
export -f im_compose rounded_mask vips_compose
# Each vips composition in a folder of its own, for its .v files.
cat > vips_one.sh <<'SCRIPT'
#!/usr/bin/env bash
set -e
folder=$(mktemp -d); trap 'rm -rf "$folder"' EXIT; cd "$folder"
vips_compose "$1" "$2"
SCRIPT
chmod +x vips_one.sh

# Wall seconds and peak KiB of one command.
timed() {
  /usr/bin/time -f "%e %M" -o time.txt "$@" > /dev/null 2> err.txt || { cat err.txt >&2; exit 1; }
  cat time.txt
}

mkdir out-cli out-cli20 out-im out-vips
read -r ours ours_kib < <(timed "$cli" compose in/*.png --out-dir out-cli --set width=$W --set height=$W --jobs 2 --quiet)
read -r ours20 ours20_kib < <(timed "$cli" compose in20/*.png --out-dir out-cli20 --set width=$W --set height=$W --jobs 2 --quiet)
read -r im _ < <(timed bash -c "ls in/*.png | xargs -P 2 -I{} bash -c 'im_compose \"\$1\" out-im/\$(basename \"\$1\")' _ {}")
read -r vipst _ < <(timed bash -c "ls in/*.png | xargs -P 2 -I{} bash -c './vips_one.sh $work/{} $work/out-vips/\$(basename {})'")
for d in out-cli out-im out-vips; do [ "$(ls "$d" | wc -l)" -eq "$count" ] || { echo "$d: not $count outputs" >&2; exit 1; }; done

printf '%-40s %9s\n' "$count screenshots to PNG, two at a time" "seconds"
printf '%-40s %9.2f\n' "pexiltrove-cli compose --jobs 2" "$ours"
printf '%-40s %9.2f   (%.1fx ours; target >= 10x)\n' "ImageMagick, xargs -P 2" "$im" "$(echo "$im / $ours" | bc -l)"
printf '%-40s %9.2f   (%.1fx ours; target >= 3x)\n' "vips commands, xargs -P 2" "$vipst" "$(echo "$vipst / $ours" | bc -l)"
printf 'our peak RSS: %.1f MiB at 20 files, %.1f MiB at %d (%.2fx)\n' "$(echo "$ours20_kib / 1024" | bc -l)" \
  "$(echo "$ours_kib / 1024" | bc -l)" "$count" "$(echo "$ours_kib / $ours20_kib" | bc -l)"
if [ -n "${KEEP:-}" ]; then mkdir -p "$KEEP" && cp out-cli/shot1-zephon.png "$KEEP/ours.png" && cp out-im/shot1.png "$KEEP/im.png" && cp out-vips/shot1.png "$KEEP/vips.png"; fi
