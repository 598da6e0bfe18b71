#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program against its floors, counted in instructions (valgrind's
# callgrind): the same count to a fraction of a percent run after run, where
# wall-clock CPU on a shared machine differs by a fifth between two runs of
# one program.
#
#   - the game plays back a fixed recording (bench/busy_play.script: 30 s of
#     busy play, ended by Escape); the two floors (the empty one and the one
#     walking one picture) run for as many beats as the recording holds;
#   - each count is cut in two: start-up, up to the first beat's timer
#     (heartbeat::start, after the window is shown, before the event loop),
#     and play, from there to the end of the recording (qt_program::end,
#     which the recorded Escape reaches) or of the floor's beats;
#   - the game's start-up is judged as a player starts it, plain `zorblat`,
#     in a run of its own ended once started; the start-up of `--play`,
#     which reads the recording first, is printed beside it;
#   - an end-of-game box stands for a second and a half in play-back, with
#     the clock held: what it costs is not play, and is left out of the count
#     (ask_yes_no is collected by neither side); so is the play-back's reading
#     of its file, a line at a time as the beats come (read_event), which a
#     game played by hand never does.
#
# Prints instructions per beat of play and per start-up, the ratios, and
# whether they meet their budgets. With KEEP=folder the callgrind files stay
# there, for callgrind_annotate --inclusive=yes.
#
#   bench/count.sh path/to/zorblat path/to/zorblat-floor [recording]
set -u
game=${1:?usage: $0 zorblat zorblat-floor [recording]}
floor=${2:?usage: $0 zorblat zorblat-floor [recording]}
recording=${3:-$(dirname "$0")/busy_play.script}
work=${KEEP:-$(mktemp -d)}
mkdir -p "$work"
# A folder kept from an earlier count holds its dumps, which the wait below
# would take for this count's, ending the game before its play is counted.
for name in game start floor sprite; do
    rm -f "$work/$name" "$work/$name".[0-9]* "$work/$name".out "$work/$name".err "$work/$name".display
done
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    [ -n "${KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

# Budgets: per beat of play against the one-picture floor, start-up against the empty floor.
beat_budget=1.3
start_budget=1.15

beats=$(grep -c '^tick$' "$recording")
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_LOGGING_RULES

# Each program counted has an X server of its own: on one server shared,
# each new window takes the keyboard from the others (there is no window
# manager), and the window losing it repaints its menu bar, some 1.2 M
# instructions, in play or not as the programs' start-ups happen to fall.
# display NAME: starts NAME's server; its display is in $work/NAME.display.
display() {
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/$1.display" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/$1.display" ] && break; sleep 0.1; done
}

# count NAME PROGRAM ARGS...: runs it under callgrind in the background;
# its dumps are NAME.1 (start-up) and NAME.2 (play).
count() {
    local name=$1
    shift
    display "$name"
    DISPLAY=":$(cat "$work/$name.display")" valgrind --tool=callgrind --callgrind-out-file="$work/$name" \
        --dump-before='platform::qt::heartbeat::start*' \
        --dump-before='platform::qt::qt_program::end*' --dump-before='*end_of_play*' \
        --toggle-collect='platform::qt::host_window::ask_yes_no*' --toggle-collect='app::*read_event*' \
        --collect-atstart=yes \
        "$@" >"$work/$name.out" 2>"$work/$name.err" &
    pids+=($!)
    printf -v "pid_$name" '%s' "$!"
}
# Instructions in one dump.
instructions() { awk '/^(summary|totals):/ { print $2; exit }' "$1" 2>/dev/null; }

count game "$game" --play "$recording"
count start "$game"
count floor "$floor" --beats "$beats"
count sprite "$floor" --one-sprite --beats "$beats"
# The floors end themselves; the game's window stays at the recording's end,
# and is ended once its count of play is written.
deadline=$(($(date +%s) + 20 * beats / 64 + 300))
while [ "$(date +%s)" -lt "$deadline" ]; do
    [ -s "$work/start.1" ] && sleep 1 && kill "$pid_start" 2>/dev/null
    [ -s "$work/game.2" ] && ! kill -0 "$pid_floor" 2>/dev/null && ! kill -0 "$pid_sprite" 2>/dev/null && break
    sleep 1
done
sleep 1
kill "$pid_game" "$pid_start" 2>/dev/null
wait "$pid_game" "$pid_start" "$pid_floor" "$pid_sprite" 2>/dev/null
for name in game floor sprite start; do
    parts="1 2"
    [ "$name" = start ] && parts=1
    for part in $parts; do
        [ -n "$(instructions "$work/$name.$part")" ] || {
            echo "no count of $name (part $part); its errors:" >&2
            cat "$work/$name.err" >&2
            exit 1
        }
    done
done

awk -v beats="$beats" -v beat_budget="$beat_budget" -v start_budget="$start_budget" \
    -v gs="$(instructions "$work/start.1")" -v ps="$(instructions "$work/game.1")" -v gp="$(instructions "$work/game.2")" \
    -v fs="$(instructions "$work/floor.1")" -v fp="$(instructions "$work/floor.2")" \
    -v ss="$(instructions "$work/sprite.1")" -v sp="$(instructions "$work/sprite.2")" 'BEGIN {
    printf "counted over %d beats of play (callgrind)\n", beats
    printf "%-38s %14s %16s\n", "program", "per beat", "start-up"
    printf "%-38s %12s   %14.1f M\n", "zorblat", "", gs / 1e6
    printf "%-38s %12.1f k %14.1f M\n", "zorblat --play", gp / beats / 1e3, ps / 1e6
    printf "%-38s %12.1f k %14.1f M\n", "floor walking one picture", sp / beats / 1e3, ss / 1e6
    printf "%-38s %12.1f k %14.1f M\n", "empty floor", fp / beats / 1e3, fs / 1e6
    b = gp / sp; s = gs / fs
    printf "%-38s %8.3f   budget %s: %s\n", "per beat, zorblat / one-picture floor", b, beat_budget,
        b <= beat_budget ? "within" : "MISSED"
    printf "%-38s %8.3f   budget %s: %s\n", "start-up, zorblat / empty floor", s, start_budget,
        s <= start_budget ? "within" : "MISSED"
}'
