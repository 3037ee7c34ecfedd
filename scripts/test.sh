#!/usr/bin/env bash
# Sets everything up, builds and runs the whole test suite through CTest,
# headless. With --sanitize the build goes to build-asan/ with AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ "${1:-}" = "--sanitize" ]; then
  export BUILD_DIR=${BUILD_DIR:-$root/build-asan}
  "$root/scripts/setup.sh" -DCMAKE_BUILD_TYPE=Debug -DPEXILTROVE_SANITIZE=ON -DPEXILTROVE_BENCH=OFF
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan_suppressions.txt:print_suppressions=0}
else
  export BUILD_DIR=${BUILD_DIR:-$root/build}
  "$root/scripts/setup.sh" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)"
