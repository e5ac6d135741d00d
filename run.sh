#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPARK_TESTS=OFF
cmake --build build -j"$(nproc)"
exec build/fairground "$@"
