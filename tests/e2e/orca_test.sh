#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a blind player meets it, under Debian's screen reader Orca on
# Xvfb under openbox: Orca's speech goes to speech-dispatcher and from there
# to ALSA's null device, and every line it speaks is read back from its
# debug log. Heard: the hit-point items as radio buttons, the chosen hit
# points, a pause, where everything is (F2), the help text; then, in a game
# played back, a capture naming its enemy, the lost hit point and the box.
set -u
ZORBLAT_E2E_DESKTOP=openbox
. "$(dirname "$0")/x_session.sh"
. "$(dirname "$0")/played_game.sh"

# Orca and the speech server it starts keep to this test's own folders.
export HOME="$work_dir/home" XDG_RUNTIME_DIR="$work_dir/run" XDG_CONFIG_HOME="$work_dir/config"
export XDG_DATA_HOME="$work_dir/data" XDG_CACHE_HOME="$work_dir/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# With no sound card, speech-dispatcher hangs Orca while it waits for
# PulseAudio; the null device takes the sound and drops it.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
log="$work_dir/orca.log"
orca_pid=""
stop_orca() {
    if [ -n "$orca_pid" ]; then
        for child in $(ps -o pid= --ppid "$orca_pid"); do kill "$child" 2>/dev/null; done
        kill "$orca_pid" 2>/dev/null
    fi
    local speechd
    speechd=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null)
    [ -n "$speechd" ] && kill "$speechd" 2>/dev/null
    cleanup
}
trap stop_orca EXIT

# What Orca has spoken so far, one line each.
spoken() { sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)' \?{'established.*/\1/p" "$log" 2>/dev/null; }
# From now on only what Orca says next is heard.
heard_from=0
mark() { heard_from=$(spoken | wc -l); }
# Waits up to SECONDS (default 15) for Orca to speak a line matching PATTERN, since the mark.
hear() {
    for _ in $(seq $((${2:-15} * 10))); do
        spoken | tail -n +$((heard_from + 1)) | grep -q -- "$1" && return
        sleep 0.1
    done
    fail "Orca did not say '$1'; since the mark it said: $(spoken | tail -n +$((heard_from + 1)) | tr '\n' '|' | tail -c 3000)"
}
# Keys one by one, as a player waits to hear each.
slowly() {
    for key in "$@"; do
        keys "$key"
        sleep 0.5
    done
}

# Orca refuses to start while another Orca of the same user runs, anywhere:
# this one, on its own display and buses, minds no other, so that the test
# runs beside others. Debian's orca program itself, with that one check left out.
cat >"$work_dir/orca_alone.py" <<'PY'
import runpy
import sys

sys.argv = ["orca"] + sys.argv[1:]
orca = runpy.run_path("/usr/bin/orca", run_name="orca_program")
orca["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(orca["main"]())
PY

start_x
start_accessibility
# Orca writes its debug log in blocks, but line by line to a terminal: run
# under script(1), it writes to a terminal whose every line the log receives.
script -q -f -e -c "/usr/bin/python3 '$work_dir/orca_alone.py' --debug-file=/dev/tty" "$log" >/dev/null 2>&1 </dev/null &
orca_pid=$!
hear "Screen reader on" 30

# --- a game chosen from the menu by keys: the choice, then what it started
start_game
hear "zorblat frame"
slowly alt+g Right Right Down
hear "not selected radio button"
spoken | grep -q -x "Hitpoint\." || fail "the hit points are not heard as the Hitpoint group: $(spoken | tr "\n" "|")"
slowly Down Return                        # 3 hit points
hear "notification .*New game, 3 hit points"
slowly ctrl+p
hear "notification .*Paused"
slowly alt+g Down                         # Pause, now ticked
hear "Pause check box checked"
slowly Escape Escape ctrl+p
hear "notification .*Resumed"
# The player's own place and facing first, three free enemies, the counts last.
slowly F2
hear "notification .*Column [0-9].*Enemy [1-3]: .*Enemy [1-3]: .*Enemy [1-3]: .*3 hits, 0 taken\."
slowly alt+h Return                       # This game.
hear "notification .*Help: Use the arrow keys to move."
[ "$(xdotool getactivewindow)" = "$window_id" ] || fail "the help took the keyboard from the game"
quit_with_ctrl_x
expect_exit 0

# --- a game played back: a capture, the last hit point lost, the box
script="$work_dir/played.script"
played_game "$script"
mark
start_game --play "$script"
hear "notification .*Enemy 2 captured, 2 left" 30
hear "Hit points 0"
hear "alert You lose"
hear "Do you want to play again?"
mark                                      # the box answers itself Yes: a new game, paused
hear "notification .*New game, 1 hit point" 20
hear "notification .*Paused"
keys ctrl+x
expect_exit 0
spoken | grep -qx "notification\.\?" && fail "a notification without words was heard"
spoken | grep -q "Player at\|Enemy [0-9] at" && fail "a step was heard: $(spoken | grep 'Player at\|Enemy [0-9] at' | head -n 3)"
echo "Orca said: $(spoken | grep -v '^left \|^escape\|^return' | tr '\n' '|')"
echo "end-to-end under Orca: all passed"
