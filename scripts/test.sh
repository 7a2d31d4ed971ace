#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build (warnings are errors),
# then the tests again under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
./scripts/build.sh -DWOBI_WERROR=ON
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 600
./build/src/game/wobi --headless --frames 120
# Every picture, and the levels as the tests played them, on one review sheet.
cmake --build build --target contact_sheet

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DWOBI_SANITIZE=ON -DWOBI_WERROR=ON \
  -DWOBI_BUILD_ASSETS=OFF -DWOBI_BENCH=OFF -DWOBI_ASSET_ROOT="$(pwd)/build/assets" >/dev/null
cmake --build build-asan -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)" --timeout 900
echo "all tests passed"
