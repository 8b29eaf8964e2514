#!/usr/bin/env bash
# Configures and builds TempoDrive into ./build (or $TEMPODRIVE_BUILD_DIR). Extra CMake options come from
# $TEMPODRIVE_CMAKE_ARGS (split on spaces, e.g. "-DTEMPODRIVE_WERROR=ON"); when set, the build folder is
# configured again with them. $TEMPODRIVE_JOBS overrides the number of parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${TEMPODRIVE_BUILD_DIR:-build}
read -r -a EXTRA_ARGS <<<"${TEMPODRIVE_CMAKE_ARGS:-}"
GENERATOR=()
command -v ninja >/dev/null 2>&1 && GENERATOR=(-G Ninja)
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" "${GENERATOR[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${EXTRA_ARGS[@]}"
elif [ "${#EXTRA_ARGS[@]}" -gt 0 ]; then
  cmake -S . -B "$BUILD_DIR" "${EXTRA_ARGS[@]}"
fi
cmake --build "$BUILD_DIR" -j "${TEMPODRIVE_JOBS:-$(nproc)}"
