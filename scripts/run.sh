#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine (packages), builds the game and starts it. Extra arguments go to
# the game, e.g. `bash scripts/run.sh --headless --autoplay --races 1`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
BUILD_DIR=${TEMPODRIVE_BUILD_DIR:-build}
exec "$BUILD_DIR/app/tempodrive" "$@"
