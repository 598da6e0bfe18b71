# SPDX-License-Identifier: GPL-3.0-or-later
# Source it. played_game FILE writes a recording (the replay tool's script)
# of a short game that has everything a screen reader must make heard: one
# hit point is chosen, the player fires at once and captures enemy 1; two
# beats later enemy 2's bullet takes the hit point; the box is answered Yes,
# a new game begins and is paused. Made from a reviewed scenario.
played_game() {
    sed 's/^click one$/click one\nkey 32/; s/^answer no$/answer yes/' \
        "$(dirname "${BASH_SOURCE[0]}")/../scenarios/lost_game.script" >"$1"
    printf 'random 0.9 0.9 0.9\ntick\nrandom 0.9 0.9 0.9\ntick\nclick pause\ntick\n' >>"$1"
}
