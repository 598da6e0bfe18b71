#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the game's sound cues, each a short mono WAV (16-bit, 22050 Hz),
# from the parameters below: tones, sweeps and a little noise, shaped by an
# envelope. No clock, no randomness but a fixed-seed generator: the same
# script makes the same bytes. Needs only python3.
#     python3 assets/make_sounds.py [FOLDER]   (the default: this folder)
import math
import os
import struct
import sys
import wave

RATE = 22050
PEAK = 0.5  # of full scale: room for a few cues at once


def envelope(t, length, attack=0.004, release=0.03):
    """Rises over attack, falls to silence over the last release seconds."""
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def sweep(f0, f1, length, shape="sine", decay=0.0):
    """A tone gliding from f0 to f1 Hz; decay > 0 fades it exponentially."""
    out = []
    phase = 0.0
    for n in range(int(length * RATE)):
        t = n / RATE
        f = f0 + (f1 - f0) * t / length
        phase += f / RATE
        p = phase % 1.0
        if shape == "square":
            v = 1.0 if p < 0.5 else -1.0
            v *= 0.6
        elif shape == "saw":
            v = (2.0 * p - 1.0) * 0.7
        else:
            v = math.sin(2 * math.pi * p)
        out.append(v * envelope(t, length) * math.exp(-decay * t))
    return out


def noise(length, decay, seed=12345):
    """White noise from a fixed-seed linear congruential generator."""
    out = []
    state = seed
    for n in range(int(length * RATE)):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        v = state / 0x3FFFFFFF - 1.0
        t = n / RATE
        out.append(v * envelope(t, length) * math.exp(-decay * t))
    return out


def notes(frequencies, each, shape="sine", gap=0.0):
    """Notes one after another, each `each` seconds, a silence of gap between."""
    out = []
    for f in frequencies:
        out += sweep(f, f, each, shape, decay=4.0)
        out += [0.0] * int(gap * RATE)
    return out


def mix(*parts):
    length = max(len(p) for p in parts)
    return [sum(p[n] for p in parts if n < len(p)) for n in range(length)]


def scaled(samples, gain):
    return [s * gain for s in samples]


# What each cue sounds like is said in its comment; the names are the files'.
CUES = {
    # A bright falling "pew".
    "player_shot": lambda: sweep(1400, 500, 0.12, "square"),
    # A lower, buzzing falling sweep, longer than the player's.
    "enemy_shot": lambda: sweep(700, 180, 0.16, "saw"),
    # A dull thump with a burst of noise.
    "hit_point_lost": lambda: mix(sweep(140, 60, 0.25, decay=10.0), scaled(noise(0.12, 30.0), 0.5)),
    # Two rising chime notes.
    "capture": lambda: notes([660, 990], 0.12),
    # A short low buzz: "bonk".
    "blocked": lambda: sweep(150, 130, 0.07, "square"),
    # Three rising notes, C E G.
    "new_game": lambda: notes([523.25, 659.26, 783.99], 0.12),
    # Four rising notes to the octave, the last held.
    "won": lambda: notes([523.25, 659.26, 783.99], 0.12) + sweep(1046.5, 1046.5, 0.3, decay=3.0),
    # Three falling notes, a semitone flat and slow.
    "lost": lambda: notes([392.0, 311.13, 246.94], 0.2, "saw", gap=0.02),
    # Two quick high beeps.
    "warning": lambda: notes([1760], 0.05, gap=0.03) + notes([1760], 0.05),
}


def write(path, samples):
    frames = b"".join(
        struct.pack("<h", max(-32767, min(32767, round(s * PEAK * 32767)))) for s in samples
    )
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(frames)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for name, make in CUES.items():
        write(os.path.join(folder, name + ".wav"), make())


if __name__ == "__main__":
    main()
