#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (headless; the window test uses Qt's offscreen platform).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh build
export QT_QPA_PLATFORM=offscreen
# A skipped test fails the run too, unless tools/allowed-skips.txt allows it with its reason.
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 600 --output-junit "$PWD/build/ctest-report.xml"
python3 tools/check-skips.py build/ctest-report.xml
