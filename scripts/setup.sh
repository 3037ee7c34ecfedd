#!/usr/bin/env bash
# Installs the Debian packages the project needs (apt-get runs only when one is
# missing), then configures and builds into $BUILD_DIR (default: build/);
# with PEXILTROVE_PACKAGES_ONLY=1 it stops after the packages.
# Extra arguments go to the CMake configure step.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins qcoro-qt6-dev
  libdeflate-dev zlib1g-dev libturbojpeg0-dev libjpeg62-turbo-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-inter fonts-material-design-icons-iconfont xvfb xauth
  fonts-dejavu-core fonts-liberation2 fonts-noto-mono
  desktop-file-utils appstream shared-mime-info libxcb1-dev
  at-spi2-core python3-pyatspi dbus-daemon xclip
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  weston qt6-wayland wl-clipboard
  libtesseract-dev libleptonica-dev tesseract-ocr tesseract-ocr-eng tesseract-ocr-deu
  liblcms2-dev
  libzxing-dev libopencv-core-dev libopencv-imgproc-dev libopencv-objdetect-dev opencv-data
)

source "$root/scripts/packages.sh"
install_missing "${packages[@]}"

# Only the packages: for scripts that build their own way (scripts/fuzz.sh).
if [ "${PEXILTROVE_PACKAGES_ONLY:-}" = 1 ]; then exit 0; fi

build_dir=${BUILD_DIR:-$root/build}
generator=()
if [ ! -f "$build_dir/CMakeCache.txt" ]; then generator=(-G Ninja); fi
cmake -S "$root" -B "$build_dir" "${generator[@]}" "$@"
cmake --build "$build_dir" --parallel "$(nproc)"
