#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's sound heard: a PulseAudio server of the test's own (its own
# XDG_RUNTIME_DIR, a null sink) takes what sound_probe plays, and parec of
# the sink's monitor brings it back. A shot is heard within 100 ms, a cue
# from the left is louder on the left, volume 0 is silent and cuts what
# plays, and with no server the sound is one line and silence, at once.
#     pulse_sound_test.py SOUND_PROBE CUE_FOLDER
import array
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

RATE = 48000
FRAME = 4  # two 16-bit channels
LOUD = 1000  # a sample this far from 0 is sound, not the null sink's silence

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


class capture:
    """parec of the monitor, each chunk kept with the time it came."""

    def __init__(self, env):
        self.chunks = []
        self.lock = threading.Lock()
        self.process = subprocess.Popen(
            ["parec", "-d", "zb.monitor", "--raw", "--format=s16le", "--channels=2",
             "--rate=%d" % RATE, "--latency-msec=5"], stdout=subprocess.PIPE, env=env)
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        while True:
            data = self.process.stdout.read1(960) if hasattr(self.process.stdout, "read1") else \
                self.process.stdout.read(960)
            if not data:
                return
            with self.lock:
                self.chunks.append((time.monotonic(), data))

    def since(self, t):
        with self.lock:
            return [(when, data) for when, data in self.chunks if when >= t]

    def stop(self):
        self.process.terminate()
        self.process.wait()


def samples(chunks):
    data = b"".join(d for _, d in chunks)
    data = data[: len(data) // FRAME * FRAME]
    a = array.array("h")
    a.frombytes(data)
    return a[0::2], a[1::2]


def first_loud(chunks):
    for when, data in chunks:
        a = array.array("h")
        a.frombytes(data[: len(data) // 2 * 2])
        if any(abs(v) > LOUD for v in a):
            return when
    return None


def energy(channel):
    return sum(v * v for v in channel)


class probe:
    def __init__(self, program, folder, env):
        self.process = subprocess.Popen([program, folder], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, env=env, text=True)

    def say(self, line):
        sent = time.monotonic()
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().split()
        return sent, answer

    def end(self):
        self.process.stdin.close()
        self.process.wait(timeout=10)
        return self.process.stderr.read()


def main():
    program, folder = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp(prefix="zorblat-sound-")
    env = dict(os.environ, XDG_RUNTIME_DIR=work, HOME=work, PULSE_SERVER="unix:%s/pulse/native" % work,
               SDL_AUDIODRIVER="pulseaudio")
    env.pop("PULSE_COOKIE", None)
    server = subprocess.Popen(
        ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-L", "module-null-sink sink_name=zb", "-L",
         "module-native-protocol-unix auth-anonymous=1 socket=%s/pulse/native" % work],
        env=env, stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "server.log"), "w"))
    heard = None
    try:
        for _ in range(100):
            if subprocess.run(["pactl", "info"], env=env, capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
        else:
            print("the private PulseAudio server did not start:\n" + open(os.path.join(work, "server.log")).read())
            return 1
        subprocess.run(["pactl", "set-default-sink", "zb"], env=env, check=True)
        heard = capture(env)
        # The monitor brings nothing back for a moment after it is opened.
        for _ in range(200):
            if heard.chunks:
                break
            time.sleep(0.05)
        else:
            print("parec brought nothing back from the monitor")
            return 1
        sound = probe(program, folder, env)

        _, answer = sound.say("volume 0.8")
        check(answer == ["ok", "1"], "the device opened once sound was wanted")
        time.sleep(0.3)

        sent, _ = sound.say("play player_shot 0 0")
        time.sleep(0.5)
        onset = first_loud(heard.since(sent))
        check(onset is not None and onset - sent < 0.1,
              "a shot is heard within 100 ms (%s)" % ("%.0f ms" % ((onset - sent) * 1000) if onset else "never"))

        sent, _ = sound.say("play enemy_shot -1500 0")
        time.sleep(0.5)
        left, right = samples(heard.since(sent))
        check(energy(left) > 4 * energy(right) > 0,
              "an enemy's shot from the left is louder on the left (energy left/right %.1f)"
              % (energy(left) / max(1, energy(right))))

        sent, _ = sound.say("play enemy_shot 1500 0")
        time.sleep(0.5)
        left, right = samples(heard.since(sent))
        check(energy(right) > 4 * energy(left) > 0, "and one from the right on the right")

        sound.say("volume 0")
        sent, _ = sound.say("play player_shot 0 0")
        time.sleep(0.4)
        check(first_loud(heard.since(sent)) is None, "at volume 0 (sound off, or paused) a cue is silent")

        sound.say("volume 0.8")
        sound.say("play lost 0 0")  # 0.64 s long
        time.sleep(0.15)
        cut, _ = sound.say("volume 0")
        time.sleep(0.5)
        check(first_loud(heard.since(cut + 0.1)) is None, "volume 0 cuts at once a cue that still plays")
        errors = sound.end()
        check(errors == "", "nothing said on stderr with a device (%r)" % errors)
        heard.stop()
        heard = None

        # No server to talk to: one line, silence, and no wait.
        gone = dict(env, PULSE_SERVER="unix:%s/none" % work)
        started = time.monotonic()
        lonely = probe(program, folder, gone)
        _, answer = lonely.say("volume 0.8")
        lonely.say("play player_shot 0 0")
        lonely.say("play warning 0 0")
        errors = lonely.end()
        took = time.monotonic() - started
        check(answer == ["ok", "0"], "without a device nothing is opened")
        check(errors.count("\n") == 1 and errors.startswith("zorblat: no sound"),
              "without a device the sound says so in one line (%r)" % errors)
        check(took < 2, "and does not stall the game (%.2f s)" % took)
    finally:
        if heard:
            heard.stop()
        server.terminate()
        server.wait(timeout=10)
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
