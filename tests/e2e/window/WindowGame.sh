# Shared by the xdotool scripts (sourced): the game's log, its window and failures. The script sets LOG
# (the game's log file) and pid (the game's process) before it calls these.

fail() {
    echo "FAILED: $*"
    echo "--- game log (last 40 lines)"
    tail -40 "$LOG"
    [ -n "${pid:-}" ] && kill -TERM "$pid" 2>/dev/null
    exit 1
}
# Waits up to $2 seconds for the game log to hold $1 at least ${3:-1} times.
wait_log() {
    local want=${3:-1}
    for _ in $(seq 1 "$2"); do
        [ "$(grep -c -- "$1" "$LOG")" -ge "$want" ] && return 0
        kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for '$1'"
        sleep 1
    done
    fail "no '$1' in the game log after $2 s"
}
# Sets win to the game's window and root to the root window, once the window shows.
find_window() {
    win=""
    for _ in $(seq 1 60); do
        win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)
        [ -n "$win" ] && break
        sleep 1
    done
    [ -n "$win" ] || fail "no game window appeared"
    root=$(xdotool search --maxdepth 0 --name "" | head -1)
}
# Gives the keyboard focus to window $1.
focus() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}
