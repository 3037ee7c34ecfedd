# The composition of compare_tools.sh and batch_tools.sh done by other tools:
# a diagonal gradient, a blurred drop shadow and a rounded card holding the
# source, on a W x W canvas. Sourced; the caller sets the geometry pexiltrove
# lays out: W, left, top, cw, ch (the card), r (its radius), dy (the shadow's
# offset), sigma (its blur) and alpha (its opacity), and `export`s them and the
# functions for other shells (xargs).

# im_compose SOURCE OUTPUT: one ImageMagick command.
im_compose() {
  convert -size ${W}x${W} -define gradient:angle=225 gradient:'#DCE7FF-#5D7DFF' \
    \( -size ${W}x${W} xc:none -fill "rgba(0,0,0,$alpha)" \
       -draw "roundrectangle $left,$((top + dy)) $((left + cw)),$((top + dy + ch)) $r,$r" -blur 0x$sigma \) -composite \
    \( "$1" -resize "${cw}x${ch}!" \
       \( -size ${cw}x${ch} xc:black -fill white -draw "roundrectangle 0,0 $((cw - 1)),$((ch - 1)) $r,$r" \) \
       -alpha off -compose CopyOpacity -composite \) -compose Over -geometry +$left+$top -composite "$2"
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

# vips_compose SOURCE OUTPUT: 22 vips commands through .v files in the current folder.
vips_compose() {
  vips xyz xy.v $W $W
  vips extract_band xy.v x.v 0; vips extract_band xy.v y.v 1
  vips subtract y.v x.v d.v
  vips linear d.v t.v "$(echo "scale=9; 1 / (2 * $W)" | bc)" 0.5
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
  vips resize "$1" card.v "$(echo "scale=5; $cw / 2880" | bc)"
  vips extract_band card.v cardrgb.v 0 --n 3
  vips extract_area cardrgb.v cardc.v 0 0 $cw $ch
  rounded_mask cm.v $cw $ch $r
  vips bandjoin "cardc.v cm.v" cardm.v
  vips copy cardm.v carda.v --interpretation srgb
  vips composite2 withshadow.v carda.v "$2" over --x $left --y $top
}
