#!/usr/bin/env bash
# Installs what building, running and testing Helvion needs on a Debian machine (as root or with sudo).
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev libgl-dev libglib2.0-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk
  libmodbus-dev python3-pymodbus python3-serial python3-serial-asyncio socat srecord python3-intelhex
  locales
  clang libclang-rt-14-dev
  xdg-utils tzdata
  # The start-up benchmark counts its instructions under callgrind.
  valgrind
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
# The comma-locale test runs under a German locale.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  # localedef answers 1 for mere warnings; what counts is whether the locale is there afterwards.
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8 || true
  locale -a 2>/dev/null | grep -qix 'de_DE.utf8' ||
    echo "install-deps: de_DE.UTF-8 could not be made; the locale test builds its own" >&2
fi
