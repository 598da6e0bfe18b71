#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program against its floor, side by side on one Xvfb: CPU share of
# a core while a game runs, peak resident memory, time to a visible window,
# and the pace of the clock (beats and timer ticks per second, how late the
# heartbeat fires), each with the ratio to the floor and the budget. Beside
# them runs the floor walking one picture a pixel a beat, the least that any
# moving picture costs, so that the cost of animation itself shows apart from
# the cost of the game.
#
#   bench/measure.sh path/to/zorblat path/to/zorblat-floor [seconds]
set -u
game=${1:?usage: $0 zorblat zorblat-floor [seconds]}
floor=${2:?usage: $0 zorblat zorblat-floor [seconds]}
seconds=${3:-20}
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="zorblat.pace.debug=true"
unset WAYLAND_DISPLAY

# start NAME PROGRAM TITLE: starts it and waits for its window; sets pid_NAME and visible_NAME (ms).
start() {
    local name=$1 program=$2 title=$3 t0 t1 id
    t0=$(date +%s%N)
    "$program" "${@:4}" 2>"$work/$name.err" &
    local pid=$!
    pids+=("$pid")
    for _ in $(seq 2000); do
        id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
        [ -n "$id" ] && break
        sleep 0.005
    done
    t1=$(date +%s%N)
    printf -v "pid_$name" '%s' "$pid"
    printf -v "window_$name" '%s' "$id"
    printf -v "visible_$name" '%s' "$(((t1 - t0) / 1000000))"
}

# CPU time of every thread of a process so far, in nanoseconds (the scheduler's
# own count: clock ticks are too coarse for a process that uses under 1 %).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ t += $1 } END { printf "%d", t }'; }
peak_kb() { awk '/^VmHWM/ { print $2 }' "/proc/$1/status"; }

start floor "$floor" zorblat-floor
start sprite "$floor" zorblat-floor-sprite --one-sprite
start game "$game" zorblat
xdotool windowfocus --sync "$window_game"
xdotool key --delay 80 alt+g Right Right Down Down Return space  # a game with 3 hit points, firing
sleep 1
# Play for the given seconds of game time: every half second, answer an
# end-of-game box Yes and fire again, so that a game runs throughout. A half
# second in which a box stood open, with the game's clock held, is not play
# and counts for neither program.
played_ns=0 floor_cpu=0 sprite_cpu=0 game_cpu=0
end=$(($(date +%s) + seconds * 3))
while [ "$played_ns" -lt $((seconds * 1000000000)) ] && [ "$(date +%s)" -lt "$end" ]; do
    t0=$(date +%s%N) f0=$(cpu_ns "$pid_floor") s0=$(cpu_ns "$pid_sprite") g0=$(cpu_ns "$pid_game")
    sleep 0.5
    box=$(xdotool search --onlyvisible --name 'YOU' 2>/dev/null | head -n 1)
    t1=$(date +%s%N) f1=$(cpu_ns "$pid_floor") s1=$(cpu_ns "$pid_sprite") g1=$(cpu_ns "$pid_game")
    if [ -n "$box" ]; then
        xdotool windowfocus --sync "$box" key Return
        xdotool windowfocus --sync "$window_game" key space
    else
        played_ns=$((played_ns + t1 - t0)) floor_cpu=$((floor_cpu + f1 - f0)) game_cpu=$((game_cpu + g1 - g0))
        sprite_cpu=$((sprite_cpu + s1 - s0))
    fi
done
floor_rss=$(peak_kb "$pid_floor")
game_rss=$(peak_kb "$pid_game")
floor_pace=$(grep 'pace:' "$work/floor.err" | tail -n 1)
# The game's pace from its liveliest five seconds: one in which a box stood
# open shows the held clock, not the pace.
pace=$(grep 'pace:' "$work/game.err" | sort -t, -k2 -g -r | head -n 1)

share() { awk -v t="$1" -v s="$played_ns" 'BEGIN { printf "%.2f", 100 * t / s }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "inf" }'; }
# verdict A B LIMIT: whether A / B is within LIMIT, judged before rounding.
verdict() { awk -v a="$1" -v b="$2" -v limit="$3" 'BEGIN { print (b > 0 && a / b <= limit) ? "within" : "MISSED" }'; }

game_share=$(share "$game_cpu")
floor_share=$(share "$floor_cpu")
cpu_ratio=$(ratio "$game_cpu" "$floor_cpu")
rss_ratio=$(ratio "$game_rss" "$floor_rss")
visible_ratio=$(ratio "$visible_game" "$visible_floor")
p99=$(echo "$pace" | sed -n 's/.*p99 \([0-9.]*\).*/\1/p')
echo "measured over $((played_ns / 1000000)) ms of play on $(nproc) cores"
printf '%-22s %12s %12s %8s %8s %s\n' "" zorblat floor ratio budget ""
printf '%-22s %11s%% %11s%% %8s %8s %s\n' "CPU share of a core" "$game_share" "$floor_share" "$cpu_ratio" 1.3 "$(verdict "$game_cpu" "$floor_cpu" 1.3)"
printf '%-22s %10s kB %9s kB %8s %8s %s\n' "peak resident memory" "$game_rss" "$floor_rss" "$rss_ratio" 1.1 "$(verdict "$game_rss" "$floor_rss" 1.1)"
printf '%-22s %9s ms %9s ms %8s %8s %s\n' "time to a window" "$visible_game" "$visible_floor" "$visible_ratio" 1.1 "$(verdict "$visible_game" "$visible_floor" 1.1)"
echo "heartbeat, zorblat: ${pace#*pace: }"
echo "heartbeat, floor:   ${floor_pace#*pace: }"
echo "heartbeat lateness at the 99th percentile: ${p99:-?} ms (budget 2 ms): $(verdict "${p99:-99}" 1 2)"
echo "CPU of the floor walking one picture: $(share "$sprite_cpu")% of a core, $(ratio "$sprite_cpu" "$floor_cpu") x the floor; the game is $(ratio "$game_cpu" "$sprite_cpu") x that"
