#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program against its floors, side by side on one Xvfb, over five
# rounds, each with every program started fresh and the start order rotated
# (the first to start pays the cold start of the session, which would
# otherwise always fall on the same program):
#
#   - CPU share of a core while a game runs, against the floor walking one
#     picture a pixel a beat: the least any moving picture costs here; a
#     second such floor, judged against the first, shows how far two runs of
#     one program differ here, which no budget can be finer than;
#   - peak resident memory and time to a visible window (the median of three
#     starts of each, alternated, in every round), against the empty floor;
#   - the pace of the clock: how late the heartbeat fires.
#
# Each figure is given as min / median / max of the rounds, and its budget is
# met only if every round meets it. CPU and the time to a window are
# information: two runs of one program differ here by a fifth, and the
# budgets on the work done are judged in instructions (bench/count.sh).
# Memory and the heartbeat's lateness keep their budgets.
#
#   bench/measure.sh path/to/zorblat path/to/zorblat-floor [seconds of play a round] [rounds]
set -u
game=${1:?usage: $0 zorblat zorblat-floor [seconds] [rounds]}
floor=${2:?usage: $0 zorblat zorblat-floor [seconds] [rounds]}
seconds=${3:-20}
rounds=${4:-5}
game_binary=$game
. "$(dirname "$0")/../tests/e2e/menu_keys.sh"
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="zorblat.pace.debug=true"
unset WAYLAND_DISPLAY

# start NAME PROGRAM TITLE [ARGS]: starts it and waits for its window; sets
# pid_NAME, window_NAME and visible_NAME (ms).
start() {
    local name=$1 program=$2 title=$3 t0 t1 id
    t0=$(date +%s%N)
    "$program" "${@:4}" 2>"$work/$name.err" &
    local pid=$!
    pids+=("$pid")
    for _ in $(seq 2000); do
        id=$(xdotool search --all --onlyvisible --pid "$pid" --name "^$title\$" 2>/dev/null | head -n 1)
        [ -n "$id" ] && break
        sleep 0.005
    done
    t1=$(date +%s%N)
    printf -v "pid_$name" '%s' "$pid"
    printf -v "window_$name" '%s' "$id"
    printf -v "visible_$name" '%s' "$(((t1 - t0) / 1000000))"
}

# CPU time of every thread of a process so far, in nanoseconds (the
# scheduler's own count: clock ticks are too coarse for a process that uses
# under 1 %). Printed whole with %.0f: awk's %d stops at 2^31 - 1, 2.1 s.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ t += $1 } END { printf "%.0f", t }'; }
peak_kb() { awk '/^VmHWM/ { print $2 }' "/proc/$1/status"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.3f", a / b; else print "inf" }'; }

# One round: the four programs started in the order given, a game played for
# the given seconds, their figures appended to rounds.txt.
round() {
    local name
    for name in "$@"; do
        case $name in
            floor) start floor "$floor" zorblat-floor ;;
            sprite) start sprite "$floor" zorblat-floor-sprite --one-sprite ;;
            twin) start twin "$floor" zorblat-floor-sprite --one-sprite ;;
            game) start game "$game" zorblat ;;
        esac
    done
    xdotool windowfocus --sync "$window_game"
    # shellcheck disable=SC2046  # one key a word
    xdotool key --delay 80 $(menu_keys three) space  # a game with 3 hit points, firing
    sleep 1
    # Every half second, answer an end-of-game box Yes and fire again, so that
    # a game runs throughout. A half second in which a box stood open, with the
    # game's clock held, is not play and counts for none of the programs.
    local played_ns=0 floor_cpu=0 sprite_cpu=0 twin_cpu=0 game_cpu=0 end box t0 t1 f0 f1 s0 s1 w0 w1 g0 g1
    end=$(($(date +%s) + seconds * 3))
    while [ "$played_ns" -lt $((seconds * 1000000000)) ] && [ "$(date +%s)" -lt "$end" ]; do
        t0=$(date +%s%N) f0=$(cpu_ns "$pid_floor") s0=$(cpu_ns "$pid_sprite") w0=$(cpu_ns "$pid_twin") g0=$(cpu_ns "$pid_game")
        sleep 0.5
        box=$(xdotool search --onlyvisible --name 'YOU' 2>/dev/null | head -n 1)
        t1=$(date +%s%N) f1=$(cpu_ns "$pid_floor") s1=$(cpu_ns "$pid_sprite") w1=$(cpu_ns "$pid_twin") g1=$(cpu_ns "$pid_game")
        if [ -n "$box" ]; then
            xdotool windowfocus --sync "$box"
            sleep 0.6  # the box ignores keys in its first half second
            xdotool key Return
            xdotool windowfocus --sync "$window_game" key space
        else
            played_ns=$((played_ns + t1 - t0)) floor_cpu=$((floor_cpu + f1 - f0)) game_cpu=$((game_cpu + g1 - g0))
            sprite_cpu=$((sprite_cpu + s1 - s0)) twin_cpu=$((twin_cpu + w1 - w0))
        fi
    done
    # The game's pace from its liveliest five seconds: one in which a box stood
    # open shows the held clock, not the pace.
    local pace p99 median
    pace=$(grep 'pace:' "$work/game.err" | sort -t, -k2 -g -r | head -n 1)
    p99=$(echo "$pace" | sed -n 's/.*p99 \([0-9.]*\).*/\1/p')
    median=$(echo "$pace" | sed -n 's/.*median \([0-9.]*\).*/\1/p')
    awk -v g="$game_cpu" -v f="$floor_cpu" -v s="$sprite_cpu" -v w="$twin_cpu" -v t="$played_ns" \
        -v gr="$(peak_kb "$pid_game")" -v fr="$(peak_kb "$pid_floor")" \
        -v gv="$visible_game" -v fv="$visible_floor" -v p="${p99:-99}" -v m="${median:-99}" -v order="$*" 'BEGIN {
        printf "%.3f %.3f %.3f %.3f %d %d %.3f %d %d %.3f %.2f %.3f 0 %.2f %s\n", 100 * g / t, 100 * f / t, 100 * s / t,
            g / s, gr, fr, gr / fr, gv, fv, gv / fv, p, w / s, m, order
    }' >>"$work/rounds.txt"
    kill "$pid_game" "$pid_floor" "$pid_sprite" "$pid_twin" 2>/dev/null
    wait "$pid_game" "$pid_floor" "$pid_sprite" "$pid_twin" 2>/dev/null
    sleep 0.5
}

# Time to a visible window, three starts of each program in turn, the order
# rotating: one start is timed to a few milliseconds in sixty, so a round
# takes the median of its three. The empty floor starts twice in each turn,
# and its second start against its first shows how far two starts of one
# program differ. Appends "game floor floor-again" in ms to windows.txt.
time_windows() {
    local game_ms=() floor_ms=() again_ms=() first
    for first in game floor again floor again game again game floor; do
        case $first in
            game) start game "$game" zorblat; game_ms+=("$visible_game"); kill "$pid_game"; wait "$pid_game" 2>/dev/null ;;
            floor) start floor "$floor" zorblat-floor; floor_ms+=("$visible_floor"); kill "$pid_floor"; wait "$pid_floor" 2>/dev/null ;;
            again) start floor "$floor" zorblat-floor; again_ms+=("$visible_floor"); kill "$pid_floor"; wait "$pid_floor" 2>/dev/null ;;
        esac
        sleep 0.2
    done
    median3() { printf '%s\n' "$@" | sort -n | sed -n 2p; }
    echo "$(median3 "${game_ms[@]}") $(median3 "${floor_ms[@]}") $(median3 "${again_ms[@]}")" >>"$work/windows.txt"
}

orders=("floor sprite game twin" "game twin floor sprite" "sprite floor twin game" "twin game sprite floor")
for r in $(seq "$rounds"); do
    # shellcheck disable=SC2086
    round ${orders[$(((r - 1) % 4))]}
    time_windows
    echo "round $r of $rounds done (started: ${orders[$(((r - 1) % 4))]})"
done

# Each round's times to a window are the medians of its three starts.
paste -d' ' "$work/rounds.txt" "$work/windows.txt" |
    awk '{ g = $(NF - 2); f = $(NF - 1); a = $NF; $8 = g; $9 = f
           $10 = (f > 0) ? sprintf("%.3f", g / f) : "inf"; $13 = (f > 0) ? sprintf("%.3f", a / f) : "inf"; NF -= 3; print }' \
        >"$work/joined.txt"
mv "$work/joined.txt" "$work/rounds.txt"
echo "measured over $rounds rounds of $seconds s of play on $(nproc) cores; each round:"
awk '{ printf "  CPU %s%% / one picture %s%% = %sx (a second picture: %sx); memory %sx; window %s / %s ms = %sx (the floor again: %sx); lateness median %s ms, p99 %s ms; started %s %s %s %s\n",
       $1, $3, $4, $12, $7, $8, $9, $10, $13, $14, $11, $15, $16, $17, $18 }' "$work/rounds.txt"
printf '%-42s %-26s %-9s %s\n' "figure" "min / median / max" budget "every round"
# figure COLUMN NAME UNIT [LIMIT]: min / median / max of a column, and whether
# every round stays within LIMIT, judged before rounding.
figure() {
    sort -g -k"$1","$1" "$work/rounds.txt" | awk -v c="$1" -v name="$2" -v unit="$3" -v limit="${4:-}" '
        { v[NR] = $c; if (limit != "" && $c > limit + 0) missed = 1 }
        END {
            median = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            verdict = limit == "" ? "" : (missed ? "MISSED" : "within")
            printf "%-42s %-26s %-9s %s\n", name, sprintf("%g / %g / %g %s", v[1], median, v[NR], unit), limit, verdict
        }'
}
figure 1 "CPU, zorblat in a game" "% of a core"
figure 3 "CPU, floor walking one picture" "% of a core"
figure 2 "CPU, empty floor" "% of a core"
figure 4 "CPU, zorblat / one-picture floor" "x"
figure 12 "CPU, a second one-picture floor / the first" "x"
figure 5 "peak resident memory, zorblat" kB
figure 6 "peak resident memory, empty floor" kB
figure 7 "peak resident memory, zorblat / empty floor" "x" 1.1
figure 8 "time to a visible window, zorblat" ms
figure 9 "time to a visible window, empty floor" ms
figure 10 "time to a window, zorblat / empty floor" "x"
figure 13 "time to a window, the empty floor again / first" "x"
figure 14 "heartbeat lateness, median" ms 0.29
figure 11 "heartbeat lateness, 99th percentile" ms 1.99
