#!/usr/bin/env bash
# The long soak: random use of every window under AddressSanitizer and UndefinedBehaviorSanitizer.
#   tests/soak.sh [events] [seed]     (defaults: 100000 events, seed 1)
set -euo pipefail
cd "$(dirname "$0")/.."
./setup-deps.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DSHL_SANITIZE=ON -DSHL_BENCH=OFF > /dev/null
cmake --build build/test -j"$(nproc)" --target soak
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
exec build/test/soak "${1:-100000}" "${2:-1}"
