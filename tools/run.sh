#!/usr/bin/env bash
# Installs what is missing, builds, and starts Helvion with the shipped default base folder (data/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh build
# The build copies data/ beside the executable, which is the default base folder.
exec ./build/helvion "$@"
