#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a Wayland client against the same build on X11, side by side:
# GNOME's compositor nested in an Xvfb of its own (as the end-to-end tests
# start it), the X11 runs each on a bare Xvfb. Every program plays back the
# same recording (bench/busy_play.script) at the clock's own pace, started at
# once; a second X11 run, judged against the first, shows how far two runs of
# one program differ here (the control).
#
#   - CPU: the scheduler's count for every thread of the program, from its
#     clock's first beats to a second before the recording ends (start-up
#     left out), as a share of a core;
#   - peak resident memory (VmHWM) at the recording's end;
#   - wake-ups a beat: every thread's context switches over the same span,
#     as information (on Wayland Qt's client reads the compositor's socket
#     on threads of its own, and each message wakes them).
#
# Each figure is min / median / max of the rounds; a budget is met only if
# every round meets it. The compositor's own CPU is printed as information.
#
#   bench/wayland.sh path/to/zorblat [rounds] [recording]
set -u
game=${1:?usage: $0 zorblat [rounds] [recording]}
rounds=${2:-5}
recording=${3:-$(dirname "$0")/busy_play.script}
budget=1.2
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
# The programs' settings of their own (sound as a player's default), never the player's.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" -m 0700 "$work/runtime"
unset QT_LOGGING_RULES

# xvfb NAME: an X server of its own; its display number in $work/NAME.display.
xvfb() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/$1.display" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/$1.display" ] && break; sleep 0.1; done
}
xvfb x11
xvfb twin
xvfb nest
socket=zorblat-bench-$$
# mutter's own session bus (the games keep the caller's), ended by its id
# as the rest: under dbus-run-session, ending the runner left the bus
# behind after every run.
{ read -r bus_address && read -r bus_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
pids+=("$bus_pid")
(
    export DISPLAY=":$(cat "$work/nest.display")" XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS="$bus_address"
    exec env MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 mutter --nested --wayland --no-x11 \
        --wayland-display="$socket" --sm-disable
) >"$work/mutter.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do [ -S "$work/runtime/$socket" ] && break; sleep 0.1; done
[ -S "$work/runtime/$socket" ] || { echo "mutter did not start: $(head -c 2000 "$work/mutter.log")" >&2; exit 1; }
mutter_pid=${pids[-1]}

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ t += $1 } END { printf "%.0f", t }'; }
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'; }
peak_kb() { awk '/^VmHWM/ { print $2 }' "/proc/$1/status" 2>/dev/null; }

beats=$(grep -c '^tick$' "$recording")
play_s=$((beats / 64))
for r in $(seq "$rounds"); do
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY=":$(cat "$work/x11.display")" \
        "$game" --play "$recording" >/dev/null 2>"$work/x11.err" &
    x11=$!
    env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" XDG_RUNTIME_DIR="$work/runtime" \
        "$game" --play "$recording" >/dev/null 2>"$work/wayland.err" &
    wl=$!
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY=":$(cat "$work/twin.display")" \
        "$game" --play "$recording" >/dev/null 2>"$work/twin.err" &
    twin=$!
    pids+=("$x11" "$wl" "$twin")
    # From three seconds in (the windows shown, the clocks running) to a
    # second before the recording's end.
    sleep 3
    t0=$(date +%s%N) a0=$(cpu_ns $x11) b0=$(cpu_ns $wl) c0=$(cpu_ns $twin) m0=$(cpu_ns "$mutter_pid")
    wa0=$(switches $x11) wb0=$(switches $wl)
    sleep $((play_s - 4))
    t1=$(date +%s%N) a1=$(cpu_ns $x11) b1=$(cpu_ns $wl) c1=$(cpu_ns $twin) m1=$(cpu_ns "$mutter_pid")
    wa1=$(switches $x11) wb1=$(switches $wl)
    pa=$(peak_kb $x11) pb=$(peak_kb $wl) pc=$(peak_kb $twin)
    for p in $x11 $wl $twin; do
        kill -0 "$p" 2>/dev/null || { echo "a game ended early; its errors:" >&2; cat "$work"/*.err >&2; exit 1; }
    done
    kill $x11 $wl $twin 2>/dev/null
    wait $x11 $wl $twin 2>/dev/null
    awk -v t=$((t1 - t0)) -v a=$((a1 - a0)) -v b=$((b1 - b0)) -v c=$((c1 - c0)) -v m=$((m1 - m0)) \
        -v pa="$pa" -v pb="$pb" -v pc="$pc" -v wa=$((wa1 - wa0)) -v wb=$((wb1 - wb0)) 'BEGIN {
        beats = t * 64 / 1e9
        printf "%.3f %.3f %.3f %.3f %.3f %d %d %d %.3f %.3f %.1f %.2f %.2f\n", 100 * a / t, 100 * b / t, 100 * c / t,
            b / a, c / a, pa, pb, pc, pb / pa, pc / pa, 100 * m / t, wa / beats, wb / beats }' >>"$work/rounds.txt"
    echo "round $r of $rounds: $(tail -n 1 "$work/rounds.txt")"
    sleep 1
done
[ -s "$work/wayland.err" ] && { echo "the Wayland game said:"; head -c 2000 "$work/wayland.err"; }

printf '%-46s %-30s %-7s %s\n' "figure" "min / median / max" budget "every round"
figure() {
    sort -g -k"$1","$1" "$work/rounds.txt" | awk -v c="$1" -v name="$2" -v unit="$3" -v limit="${4:-}" '
        { v[NR] = $c; if (limit != "" && $c > limit + 0) missed = 1 }
        END {
            median = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            verdict = limit == "" ? "" : (missed ? "MISSED" : "within")
            printf "%-46s %-30s %-7s %s\n", name, sprintf("%g / %g / %g %s", v[1], median, v[NR], unit), limit, verdict
        }'
}
figure 1 "CPU, zorblat on X11" "% of a core"
figure 2 "CPU, zorblat on Wayland (nested mutter)" "% of a core"
figure 4 "CPU, Wayland / X11" "x" "$budget"
figure 5 "CPU, X11 again / X11 (the control)" "x"
figure 6 "peak resident memory, X11" kB
figure 7 "peak resident memory, Wayland" kB
figure 9 "peak resident memory, Wayland / X11" "x" "$budget"
figure 10 "peak resident memory, X11 again / X11 (the control)" "x"
figure 11 "CPU, the compositor meanwhile (information)" "% of a core"
figure 12 "wake-ups a beat, X11 (information)" ""
figure 13 "wake-ups a beat, Wayland (information)" ""
