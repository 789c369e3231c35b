#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# (installing what is missing) and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
./setup-deps.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DSHL_SANITIZE=ON -DSHL_BENCH=OFF > /dev/null
cmake --build build/test -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure -j"$(nproc)"
