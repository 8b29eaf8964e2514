#!/usr/bin/env bash
# A player's pause in an autoplayed window race, for the sync measurement (RaceSync.cmake with PAUSE_AT):
# PAUSE_AT seconds into the race Esc opens the pause view, the window loses focus and gets it back, and
# Esc (the pause view's back button, Continue) resumes, about a second after the pause. Autoplay keeps
# off the pause view meanwhile (--pause-hold). Fails when the pause did not hold until the second Esc.
#
#   RaceSyncPause.sh <PAUSE_AT> <LOG> <tempodrive> <arguments...>      (run inside xvfb-run)
set -u
PAUSE_AT=$1
LOG=$2
shift 2
"$@" --pause-hold 60 >"$LOG" 2>&1 &
pid=$!

. "$(dirname "$0")/WindowGame.sh"
find_window

wait_log "=> GameRunningState" 240
sleep "$PAUSE_AT"
focus "$win"
xdotool key Escape
wait_log "比赛暂停" 10
sleep 0.3
focus "$root"
sleep 0.4
focus "$win"
sleep 0.3
grep -q "比赛继续" "$LOG" && fail "the race resumed before Continue"
xdotool key Escape
wait_log "比赛继续" 10
wait "$pid"
