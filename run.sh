#!/usr/bin/env bash
# Builds the program (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./setup-deps.sh
cmake -S . -B build/app -DCMAKE_BUILD_TYPE=Release -DSHL_TESTS=OFF -DSHL_BENCH=OFF > /dev/null
cmake --build build/app -j"$(nproc)" --target shlifariy
exec build/app/shlifariy
