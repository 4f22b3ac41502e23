#!/usr/bin/env bash
# Builds the scale parsers' fuzz target with clang (libFuzzer, AddressSanitizer, UBSan) in its own
# build folder and runs it for a bounded time over the corpus of real frames committed here.
#   tests/scale/fuzz/run.sh [seconds]        default 20 seconds
# New inputs found are written to a scratch copy of the corpus, never into the repository.
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$HERE/../../.." && pwd)
SECONDS_TO_RUN=${1:-20}
BUILD=${ZELTA_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DZELTA_BUILD_FUZZ=ON -DZELTA_BUILD_TESTS=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer" >/dev/null
cmake --build "$BUILD" --target fuzz_scale_frames -j"$(nproc)"

WORK=$(mktemp -d /tmp/zelta-fuzz.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
cp "$HERE"/corpus/* "$WORK"/
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1 \
  "$BUILD/tests/scale/fuzz/fuzz_scale_frames" -max_total_time="$SECONDS_TO_RUN" -max_len=4096 \
  -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 "$WORK"
