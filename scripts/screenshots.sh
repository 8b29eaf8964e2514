#!/usr/bin/env bash
# Plays the game in a window on a virtual display and writes the pictures for people to
# docs/screenshots/: lobby, race, climax, crash and result, then the home screen and the garage.
#
#   bash scripts/screenshots.sh            (after bash scripts/build.sh; needs xvfb-run)
#
# A new player's first race gives the race, the climax and the result; a second race of the same
# player gives the lobby and a crash (into the first obstacle after 12 s). The crash moment comes from
# a first run of that race (its report's crashTimes); the second run takes the frames around it and
# keeps the one with the most sparks. SCREENSHOTS_DIR writes elsewhere than docs/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${TEMPODRIVE_BUILD_DIR:-build}
EXE=$BUILD_DIR/app/tempodrive
OUT=${SCREENSHOTS_DIR:-docs/screenshots}
[ -x "$EXE" ] || { echo "screenshots: build first (bash scripts/build.sh)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "screenshots: xvfb-run is missing (scripts/install-deps.sh)" >&2; exit 1; }
mkdir -p "$OUT"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

window() {
  LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1080x2340x24" "$EXE" "$@"
}

# The first race of a new player: the tutorial song.
cat >"$work/first.json" <<EOF
{"actions": [
  {"state": "GameRunningState", "after": 12.0, "screenshot": "$work/race.png"},
  {"state": "GameRunningState", "after": 36.0, "screenshot": "$work/climax.png"},
  {"view": "SettlementView", "after": 1.5, "screenshot": "$work/result.png"},
  {"view": "SettlementView", "after": 2.0, "quit": true}
]}
EOF
window --autoplay --seed 7 --data-dir "$work/player" --script "$work/first.json" --max-seconds 120 >"$work/first.log" 2>&1 ||
  { cat "$work/first.log" >&2; exit 1; }

# When the second race meets its first obstacle after 12 s: a first window run of it on a copy of the
# save reports the race time of the crash (the same obstacle is met again below).
cp -r "$work/player" "$work/probe"
window --autoplay --seed 7 --data-dir "$work/probe" --crash 1 --crash-from 12 --races 1 \
  --report "$work/probe.json" >"$work/probe.log" 2>&1 || { cat "$work/probe.log" >&2; exit 1; }
crash_from=$(python3 - "$work/probe.json" <<'EOF'
import json, sys
race = json.load(open(sys.argv[1]))["races"][0]
running = next(s["time"] for s in race["states"] if s["state"] == "GameRunningState")
print(f"{max(race['crashTimes'][0] - running - 1.2, 0.0):.2f}")
EOF
)

# The second race: the lobby before it, the crash, then the home screen (the result's home button) and
# the garage (GARAGE_CLICK: the path of the home screen's control that opens it; empty for none).
GARAGE_CLICK=${GARAGE_CLICK-TabBar/VehiclePageToggle}
garage=""
if [ -n "$GARAGE_CLICK" ]; then
  garage="  {\"view\": \"HomeView\", \"after\": 2.5, \"click\": \"$GARAGE_CLICK\"},
  {\"view\": \"HomeView\", \"after\": 4.5, \"screenshot\": \"$work/garage.png\"},"
fi
cat >"$work/second.json" <<EOF
{"actions": [
  {"state": "GameReadyState", "after": 0.4, "screenshot": "$work/lobby.png"},
  {"state": "GameRunningState", "after": $crash_from, "screenshot": "$work/crash.png", "frames": 40},
  {"view": "SettlementView", "after": 0.6, "click": "Main/BtnClose"},
  {"view": "HomeView", "after": 2.0, "screenshot": "$work/home.png"},
$garage
  {"view": "HomeView", "after": 5.0, "quit": true}
]}
EOF
window --autoplay --seed 7 --data-dir "$work/player" --crash 1 --crash-from 12 --script "$work/second.json" \
  --max-seconds 150 >"$work/second.log" 2>&1 || echo "screenshots: the second run ended early (see below)" >&2

# Of the frames around the crash, the one with the most sparks (their orange-white) in the middle.
best=""
best_share=0
for f in "$work"/crash-*.png; do
  [ -f "$f" ] || continue
  share=$("$BUILD_DIR/app/window/tempodrive_png_probe" "$f" --ink 0.15,0.25,0.85,0.65,FFC870,0,1 |
    sed -n 's/.*: \([0-9.]*\) (wanted.*/\1/p')
  if python3 -c "import sys; sys.exit(0 if float('${share:-0}') > float('$best_share') else 1)"; then
    best=$f
    best_share=$share
  fi
done
[ -n "$best" ] && cp "$best" "$work/crash.png"

written=0
for name in lobby race climax crash result home garage; do
  if [ -f "$work/$name.png" ]; then
    cp "$work/$name.png" "$OUT/$name.png"
    written=$((written + 1))
  else
    echo "screenshots: no $name picture this time" >&2
  fi
done
[ -f "$work/garage.png" ] || tail -n 20 "$work/second.log" >&2
echo "screenshots: $written pictures in $OUT"
