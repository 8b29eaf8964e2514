#!/usr/bin/env bash
# The keyboard in the game's real window under a virtual X display: xdotool sends X key events (XTEST)
# to the focused window. Space starts the race from the lobby, two left-arrow presses put the car in the
# left lane (lanes in the run report), Esc opens the pause view, and the race stays paused while the
# window loses and regains focus until Esc (the pause view's back button, Continue) resumes it.
# F12 screenshots are kept in OUT_DIR: keys-key1.png (left lane), keys-key2.png (paused, focus back).
#
#   KeyboardWindow.sh <tempodrive> <OUT_DIR>      (run inside xvfb-run; see XdotoolWindow.cmake)
set -u
EXE=$1
OUT=$2
rm -rf "$OUT"
mkdir -p "$OUT"
LOG="$OUT/game.log"

. "$(dirname "$0")/WindowGame.sh"
key() {
    xdotool windowfocus --sync "$win" 2>/dev/null
    xdotool key --delay 80 "$@"
}

LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null "$EXE" --seed 7 --data-dir "$OUT/data" --report "$OUT/report.json" \
    --screenshot "$OUT/keys.png" --screenshot-at exit --max-seconds 400 >"$LOG" 2>&1 &
pid=$!

find_window

wait_log "=> GameReadyState" 180
sleep 4                                   # the lobby has faded in
key space
wait_log "=> GameRunningState" 60
sleep 2
key Left
sleep 0.4
key Left
sleep 2
key F12
wait_log "screenshot: .*keys-key1.png" 30

key Escape
wait_log "比赛暂停" 30
sleep 1
# Focus leaves the game window (to the root window) and comes back.
focus "$root"
sleep 3
focus "$win"
sleep 3
key F12
wait_log "screenshot: .*keys-key2.png" 30
# Still paused: no resume between the pause and this screenshot.
if awk '/比赛暂停/{p=1} p && /比赛继续/{print; exit}' "$LOG" | grep -q .; then
    pause_line=$(grep -n "比赛继续" "$LOG" | head -1 | cut -d: -f1)
    shot_line=$(grep -n "keys-key2.png" "$LOG" | head -1 | cut -d: -f1)
    [ "$pause_line" -gt "$shot_line" ] || fail "the race resumed before Continue (focus regain resumed it)"
fi
key Escape
wait_log "比赛继续" 30
sleep 2
kill -TERM "$pid"
wait "$pid"
status=$?
[ -f "$OUT/report.json" ] || fail "no run report (exit status $status)"

grep -q '"lane": "left"' "$OUT/report.json" || fail "the report has no left lane"
grep -q '"view": "GamePauseView"' "$OUT/report.json" || fail "the report saw no pause view"
for shot in keys-key1.png keys-key2.png; do
    [ -s "$OUT/$shot" ] || fail "no screenshot $shot"
done
echo "keyboard: space started, left lane reached, Esc paused, focus regain kept the pause, Continue resumed"
