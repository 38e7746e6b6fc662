#!/usr/bin/env bash
# Installs what is missing, builds the program and the test inverter (helvion-sim) with what they need
# beside them (forms/, data/, the guide), and starts Helvion with the shipped default base folder
# (data/). The tests and benchmarks are built by tools/test.sh, not here.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j"$(nproc)" --target helvion helvion-sim
# The build copies data/ beside the executable, which is the default base folder.
exec ./build/helvion "$@"
