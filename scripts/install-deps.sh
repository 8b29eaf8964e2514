#!/usr/bin/env bash
# Installs the Debian 12 packages TempoDrive builds, runs and tests with.
# Runs as root, or through sudo when started by a normal user.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config clang-format
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libgl1-mesa-dri
  libopenal-dev libsndfile1-dev libmpg123-dev
  libaubio-dev libqm-dsp-dev libebur128-dev libtag1-dev
  libcurl4-openssl-dev libsqlite3-dev zlib1g-dev
  nlohmann-json3-dev libglm-dev libstb-dev libkissfft-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  fonts-noto-cjk
  xvfb xauth xdotool
  clang libclang-rt-14-dev python3
)

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "install-deps: run as root or install sudo" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${PACKAGES[@]}"
