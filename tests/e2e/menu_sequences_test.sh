#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's menu bar under openbox against tests/menu_sequences.txt:
# each row's keys typed at a recording window, and what the recording holds
# (heartbeats left out) is the row's events.
set -u
table=${2:?usage: $0 path/to/zorblat path/to/menu_sequences.txt}
export ZORBLAT_E2E_DESKTOP=openbox
. "$(dirname "$0")/x_session.sh"
start_x
while IFS='|' read -r name typed events; do
    name=$(echo "$name" | xargs)
    [ -z "$name" ] || [ "${name#\#}" != "$name" ] && continue
    recorded="$work_dir/$name.script"
    start_game --record "$recorded"
    # shellcheck disable=SC2086  # one key a word
    keys $typed
    sleep 0.4
    kill -0 "$game_pid" 2>/dev/null && kill -TERM "$game_pid"
    wait "$game_pid" 2>/dev/null
    game_pid=""
    got=$(grep -v -e '^tick$' -e '^#' -e '^random' "$recorded" | paste -sd '|')
    want=$(echo "$events" | sed 's/^ *//; s/ *$//; s/ *| */|/g')
    [ "$got" = "$want" ] || fail "$name ($typed): the game received '$got', the table says '$want'"
    echo "$name: $got"
done <"$table"
echo PASS
