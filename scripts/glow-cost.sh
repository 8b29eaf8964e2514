#!/usr/bin/env bash
# What the glow pass costs in a window: the first race of a new player (the tutorial song, autoplay, the
# same seed) in a 540 x 1170 window under Xvfb with Mesa's software rasteriser, uncapped (no frame limiter,
# no vsync), RUNS times.
#
#   bash scripts/glow-cost.sh [RUNS]       (default 3; after bash scripts/build.sh; needs xvfb-run)
#
# Each run switches the glow off and on every ALTERNATE frames (default 30), so both kinds of frame meet
# the same load of a shared machine, and its report times the running race's frames of each kind. Prints
# per run the frames per second with and without the glow, their ratio and the game's own CPU per frame
# (main thread, the render phase's GL calls excluded) at p99; then the median ratio and the drop.
# TEMPODRIVE_EXE runs another binary (a copy, while the build moves on).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${TEMPODRIVE_BUILD_DIR:-build}
EXE=${TEMPODRIVE_EXE:-$BUILD_DIR/app/tempodrive}
RUNS=${1:-3}
ALTERNATE=${ALTERNATE:-30}
[ -x "$EXE" ] || { echo "glow-cost: build first (bash scripts/build.sh)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "glow-cost: xvfb-run is missing (scripts/install-deps.sh)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for i in $(seq 1 "$RUNS"); do
  LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null vblank_mode=0 xvfb-run -a -s "-screen 0 1080x2340x24" \
    "$EXE" --autoplay --seed 7 --data-dir "$work/player-$i" --races 1 --no-frame-limit --max-seconds 150 \
    --glow-alternate "$ALTERNATE" --report "$work/run-$i.json" >"$work/run-$i.log" 2>&1 ||
    { tail -n 20 "$work/run-$i.log" >&2; exit 1; }
done

python3 - "$work" "$RUNS" <<'PY'
import json, statistics, sys
work, runs = sys.argv[1], int(sys.argv[2])
ratios, cpu = [], []
for i in range(1, runs + 1):
    t = json.load(open(f"{work}/run-{i}.json"))["timing"]
    on, off = t["glowComparison"]["withGlow"], t["glowComparison"]["withoutGlow"]
    ratio = on["framesPerSecond"] / off["framesPerSecond"]
    ratios.append(ratio)
    cpu.append(on["gameCpuMsP99"])
    print(f"run {i}: {on['framesPerSecond']:5.1f} frames/s with glow ({on['frames']} frames), "
          f"{off['framesPerSecond']:5.1f} without ({off['frames']}): {ratio:.3f}; game CPU per frame p99 "
          f"{on['gameCpuMsP99']:.2f} ms with glow, {off['gameCpuMsP99']:.2f} without")
ratio = statistics.median(ratios)
print(f"median of {runs} runs: with/without glow {ratio:.3f}, a drop of {100 * (1 - ratio):.1f} %; "
      f"game CPU per frame p99 with glow at most {max(cpu):.2f} ms")
PY
