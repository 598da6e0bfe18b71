// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a cue is heard, shared by every front end's sound: a place relative
// to the player becomes a pan between the ears and a change of pitch.

namespace platform {

struct heard_place {
    float pan = 0;    // -1 all left, 0 centre, 1 all right
    float left = 1;   // the pan as the two channels' gains, of equal power
    float right = 1;  // (a centred cue is 0.707 in each)
    float rate = 1;   // playback rate: above sounds higher, below lower
};

// Half the arena's width in twips: a cue that far to one side, or farther,
// is heard in that ear only; as far above or below moves it by a third of
// an octave.
inline constexpr float heard_reach = 1800;

heard_place place_heard(float x, float y);

}  // namespace platform
