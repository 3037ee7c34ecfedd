#!/usr/bin/env bash
# Every text in the code has a finished translation in every .ts file: the
# texts are extracted afresh (as `update_translations` does) into a copy of
# each file, which must then hold no unfinished message.
# Usage: complete.sh LUPDATE SOURCE_ROOT
set -euo pipefail
lupdate=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in "$root"/translations/pexiltrove_*.ts; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -no-obsolete -locations none -I "$root" -I "$root/app" \
    "$root/app" "$root/app_core" "$root/app_media" "$root/startup_core" "$root/host" -ts "$copy"
  if grep -q 'type="unfinished"' "$copy"; then
    echo "$(basename "$ts"): texts without a translation (run: cmake --build build --target update_translations):"
    grep -B4 'type="unfinished"' "$copy" | grep -E '<source>|<comment>' | sed 's/^ */  /'
    status=1
  fi
done
exit $status
