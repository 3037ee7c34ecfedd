#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang into build-fuzz/ (installing clang
# when it is missing) and runs each for SECONDS (default 60) from seeds made in
# code. Fails on any crash, leak, timeout or out-of-memory.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}

# clang, and libFuzzer's runtime (only a recommendation of clang's packages).
source "$root/scripts/packages.sh"
install_missing clang libclang-rt-dev
# The project's other packages (Qt, QCoro, ...) come with the usual set-up.
PEXILTROVE_PACKAGES_ONLY=1 "$root/scripts/setup.sh"

build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
generator=()
if [ ! -f "$build/CMakeCache.txt" ]; then generator=(-G Ninja); fi
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPEXILTROVE_FUZZ=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan_suppressions.txt:print_suppressions=0}
"$build/fuzz/fuzz_seed_writer" "$work/seeds"

status=0
# name, seeds, longest input, share of SECONDS, seconds an input may take.
# The project decoder runs twice: on small inputs, and on inputs of a few
# megabytes grown from its large seeds. Drawing has a tight budget: what
# objects cost must follow what they show, not where their geometry lies.
runs=(
  "project_decoder project 65536 1 10"
  "project_decoder project-large 4194304 2 10"
  "image_loader image 65536 1 10"
  "clipboard_image clipboard 65536 1 10"
  "style_codec style 65536 1 10"
  "drawing drawing 65536 1 3"
)
for run in "${runs[@]}"; do
  read -r target seeds max_len share timeout <<<"$run"
  time=$((seconds / share))
  corpus="$work/corpus-$target-$seeds"
  mkdir -p "$corpus"
  echo "== ${target}_fuzzer on $seeds for ${time} s"
  if ! "$build/fuzz/${target}_fuzzer" "$corpus" "$work/seeds/$seeds" \
      -max_total_time="$time" -timeout="$timeout" -rss_limit_mb=2560 -max_len="$max_len" \
      -print_final_stats=1 -artifact_prefix="$build/fuzz/${target}-" 2>"$work/$target.log"; then
    tail -n 60 "$work/$target.log"
    echo "${target}_fuzzer FAILED (artifacts in $build/fuzz/)"
    status=1
  else
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$work/$target.log" || true
  fi
done
exit $status
