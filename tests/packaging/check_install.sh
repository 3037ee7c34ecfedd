#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks what landed there, that
# the installed programs find their libraries without LD_LIBRARY_PATH, that the
# app starts offscreen, and that a Debian package builds with its dependencies.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill "${app:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
expected=(
  bin/pexiltrove bin/pexiltrove-cli
  share/applications/app.pexiltrove.Pexiltrove.desktop
  share/mime/packages/app.pexiltrove.Pexiltrove.xml
  share/metainfo/app.pexiltrove.Pexiltrove.metainfo.xml
  share/man/man1/pexiltrove-cli.1
  share/icons/hicolor/16x16/apps/app.pexiltrove.Pexiltrove.png
  share/icons/hicolor/512x512/apps/app.pexiltrove.Pexiltrove.png
  share/icons/hicolor/48x48/mimetypes/application-vnd.pexiltrove.project+json.png
  share/icons/hicolor/48x48/mimetypes/application-vnd.pexiltrove.style+json.png
)
for file in "${expected[@]}"; do
  [ -s "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
ls "$prefix"/lib*/pexiltrove/libpexiltrove_app.so >/dev/null

unset LD_LIBRARY_PATH
# (Outputs are captured first: grep -q ending a pipe early would fail it under pipefail.)
libraries=$(ldd "$prefix/bin/pexiltrove")
if grep -q "not found" <<<"$libraries"; then echo "$libraries"; exit 1; fi
grep -q "$prefix/bin/../lib.*/pexiltrove/libpexiltrove_app.so" <<<"$libraries"
version=$("$prefix/bin/pexiltrove-cli" --version)
grep -q "0\." <<<"$version"
"$prefix/bin/pexiltrove-cli" sample -o "$work/poster.png" >/dev/null

# The installed app starts, shows its editor and writes its session from an argument.
mkdir -m 700 "$work/run"
XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
  "$prefix/bin/pexiltrove" "$work/poster.png" >"$work/app.log" 2>&1 &
app=$!
session=$work/data/Pexiltrove/Pexiltrove/studio/session.pexiltrove
for _ in $(seq 200); do
  [ -s "$session" ] && break
  kill -0 "$app" 2>/dev/null || { cat "$work/app.log"; echo "the installed app ended"; exit 1; }
  sleep 0.1
done
inspected=$("$prefix/bin/pexiltrove-cli" inspect "$session")
grep -q '"name":"poster.png"' <<<"$inspected"

# The Debian package.
if command -v dpkg-deb >/dev/null; then
  (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
  deb=$(ls "$work"/deb/*.deb)
  depends=$(dpkg-deb -f "$deb" Depends)
  contents=$(dpkg-deb -c "$deb")
  grep -q "libqt6widgets6" <<<"$depends"
  grep -q "\./usr/bin/pexiltrove$" <<<"$contents"
  grep -q "\./usr/lib/.*pexiltrove/libpexiltrove_app.so$" <<<"$contents"
  grep -q "\./usr/share/applications/app.pexiltrove.Pexiltrove.desktop$" <<<"$contents"
fi
echo "installed and started: ok"
