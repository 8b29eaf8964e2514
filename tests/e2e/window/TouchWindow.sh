#!/usr/bin/env bash
# A player's taps on the race's buttons in the game's real window under a virtual X display: xdotool
# sends X mouse presses and releases (XTEST) at the buttons' centres.
# In a new player's first race a tap starts it, the HUD's pause button pauses it (touch-pause.png),
# Continue resumes it, a drag on the road steers to the left lane (touch-steer.png), a second pause and
# Retry load the race again, and a third pause and Home leave for the home screen. Screenshots, the log and
# the run report stay in OUT_DIR.
#
#   TouchWindow.sh <tempodrive> <OUT_DIR>      (run inside xvfb-run; see XdotoolWindow.cmake)
set -u
EXE=$1
OUT=$2
rm -rf "$OUT"
mkdir -p "$OUT"

. "$(dirname "$0")/WindowGame.sh"

# Button centres as fractions of the window from its top-left corner, from the layouts (a 1125 x 2436
# reference canvas that the 540 x 1170 window scales as a whole): the HUD's pause button is 104 units
# square, 40 in from the left and 185 down from the top; the pop-ups' panels are centred.
PAUSE_BUTTON="0.0818 0.0973"
RACE_SURFACE="0.5 0.62"
PAUSE_CONTINUE="0.5 0.4672"
PAUSE_RETRY="0.5 0.5575"
PAUSE_HOME="0.5 0.6396"

# Mouse to the point (fractions fx fy) of the game window; the output names it (a failure follows the
# last press that did nothing).
point() {
    read -r wx wy < <(xdotool getwindowgeometry --shell "$win" |
        awk -F= -v fx="$1" -v fy="$2" '/^WIDTH/{w=$2} /^HEIGHT/{h=$2} END{printf "%d %d\n", fx*w, fy*h}')
    echo "press at $wx,$wy ($3)"
    xdotool mousemove --window "$win" "$wx" "$wy"
    sleep 0.2
}
# tap FX FY WHAT
tap() {
    point "$@"
    xdotool mousedown 1
    sleep 0.08
    xdotool mouseup 1
}
# A finger pressed at (fx fy) and moved by dx window pixels in steps, then lifted: drag FX FY DX.
drag() {
    point "$1" "$2" "drag by $3"
    xdotool mousedown 1
    for _ in 1 2 3 4 5 6; do
        xdotool mousemove_relative -- $(($3 / 6)) 0
        sleep 0.03
    done
    xdotool mouseup 1
}
# F12 writes the next numbered screenshot of the run (NAME-keyN.png); it is kept as $OUT/$2.
shot() {
    xdotool windowfocus --sync "$win" 2>/dev/null
    xdotool key F12
    wait_log "screenshot: .*$1" 30
    mv "$OUT/$1" "$OUT/$2"
}
LOG="$OUT/game.log"
LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null "$EXE" --seed 7 --data-dir "$OUT/data" --report "$OUT/report.json" \
    --screenshot "$OUT/touch.png" --screenshot-at exit --max-seconds 400 >"$LOG" 2>&1 &
pid=$!
find_window
wait_log "=> GameReadyState" 180
sleep 4                                   # the lobby has faded in
tap $RACE_SURFACE "the race surface"
wait_log "=> GameRunningState" 60
sleep 3
tap $PAUSE_BUTTON "the HUD's pause button"
wait_log "比赛暂停" 10
sleep 1
shot touch-key1.png touch-pause.png
tap $PAUSE_CONTINUE "Continue"
wait_log "比赛继续" 10
sleep 0.5
drag $RACE_SURFACE -120
sleep 1.5
shot touch-key2.png touch-steer.png
tap $PAUSE_BUTTON "the HUD's pause button"
wait_log "比赛暂停" 10 2
sleep 1
tap $PAUSE_RETRY "Retry"
wait_log "=> GameReadyState" 120 2
sleep 4
tap $RACE_SURFACE "the race surface"
wait_log "=> GameRunningState" 60 2
sleep 2
tap $PAUSE_BUTTON "the HUD's pause button"
wait_log "比赛暂停" 10 3
sleep 1
tap $PAUSE_HOME "Home"
sleep 6                                   # the home scene has loaded
kill -TERM "$pid"
wait "$pid"
[ -f "$OUT/report.json" ] || fail "no run report"
grep -q '"lane": "left"' "$OUT/report.json" || fail "the drag after Continue did not steer to the left lane"
grep -q '"activeScene": "Home"' "$OUT/report.json" || fail "the pause view's Home did not go to the home screen"

for shot in touch-pause.png touch-steer.png; do
    [ -s "$OUT/$shot" ] || fail "no screenshot $shot"
done
echo "touch: the pause button paused, Continue resumed, a drag steered, Retry and Home worked"
