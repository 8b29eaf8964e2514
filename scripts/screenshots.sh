#!/usr/bin/env bash
# Plays the game in a window on a virtual display and writes the pictures for people to
# docs/screenshots/: lobby, race, climax, crash and result, then the home screen and the garage.
#
#   bash scripts/screenshots.sh            (after bash scripts/build.sh; needs xvfb-run)
#
# A new player's first race gives the race, the climax (the frame of four with the brightest beams) and
# the result (its panel settled, before the
# unlock pop-up opens over it); a second race of the same player gives the lobby (once the launch
# screen, drawn under the lobby's views until its bar has filled, is gone) and a crash (into the
# first obstacle after 12 s): frames from 0.03 s to 0.28 s after the hit, of which the one with the
# most sparks is kept. SCREENSHOTS_DIR writes elsewhere than
# docs/screenshots.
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
  {"state": "GameRunningState", "after": 34.0, "screenshot": "$work/climax-1.png"},
  {"state": "GameRunningState", "after": 37.0, "screenshot": "$work/climax-2.png"},
  {"state": "GameRunningState", "after": 40.0, "screenshot": "$work/climax-3.png"},
  {"state": "GameRunningState", "after": 43.0, "screenshot": "$work/climax-4.png"},
  {"view": "SettlementView", "after": 0.95, "screenshot": "$work/result.png"},
  {"view": "SettlementView", "after": 2.0, "quit": true}
]}
EOF
window --autoplay --seed 7 --data-dir "$work/player" --script "$work/first.json" --max-seconds 120 >"$work/first.log" 2>&1 ||
  { cat "$work/first.log" >&2; exit 1; }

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
  {"gone": "SplashView", "after": 0.1, "screenshot": "$work/lobby.png"},
  {"crash": 1, "after": 0.03, "screenshot": "$work/crash-1.png"},
  {"crash": 1, "after": 0.08, "screenshot": "$work/crash-2.png"},
  {"crash": 1, "after": 0.14, "screenshot": "$work/crash-3.png"},
  {"crash": 1, "after": 0.2, "screenshot": "$work/crash-4.png"},
  {"crash": 1, "after": 0.28, "screenshot": "$work/crash-5.png"},
  {"view": "SettlementView", "after": 0.6, "click": "Main/BtnClose"},
  {"view": "HomeView", "after": 2.0, "screenshot": "$work/home.png"},
$garage
  {"view": "HomeView", "after": 5.0, "quit": true}
]}
EOF
window --autoplay --seed 7 --data-dir "$work/player" --crash 1 --crash-from 12 --script "$work/second.json" \
  --max-seconds 150 >"$work/second.log" 2>&1 || echo "screenshots: the second run ended early (see below)" >&2

# Of the candidate frames NAME-1.png ..., the one the probe check (its options) finds the largest share
# in becomes NAME.png: for the crash the most sparks (their orange-white) in the middle, for the climax
# the most light at the sides of the road (its beams pulse).
best_of() {
  local name=$1 best="" best_share=-1 share f
  shift
  for f in "$work/$name"-*.png; do
    [ -f "$f" ] || continue
    share=$("$BUILD_DIR/app/window/tempodrive_png_probe" "$f" "$@" | sed -n 's/.*: \([0-9.]*\) (wanted.*/\1/p')
    if python3 -c "import sys; sys.exit(0 if float('${share:-0}') > float('$best_share') else 1)"; then
      best=$f
      best_share=$share
    fi
  done
  if [ -n "$best" ]; then cp "$best" "$work/$name.png"; fi
}
best_of crash --ink 0.15,0.25,0.85,0.65,FFC870,0,1
best_of climax --bright 0.0,0.3,0.22,0.6,0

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
