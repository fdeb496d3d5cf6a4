"""Synthesises data/sounds. With names ("ui/click", or a folder such as "music"), only those.

Every file is decoded again and measured; one that clips, or a loop with a seam, fails the bake.
"""

import subprocess
import sys
from pathlib import Path

import numpy as np

sys.dont_write_bytecode = True

import engines
import interface
import music
import road
import voices
from synth import RATE, gate, highpass, overdrive, rms, samples, shaped

SOUNDS = {**engines.SOUNDS, **road.SOUNDS, **interface.SOUNDS, **voices.SOUNDS, **music.SOUNDS}
OUTPUT = Path(__file__).resolve().parents[2] / "data" / "sounds"
PEAK_LIMIT = 0.75  # leaves room for the encoder's overshoot
SEAM_LIMIT = 1.0  # the jolt where a loop joins, against the largest jolts inside it


def decibels(level):
    return 20 * np.log10(level)


def loudness(signal):
    """The level of the loudest 0.4 s, with the bass counting less and the treble more, as it does to the ear."""
    window = samples(0.4)
    padded = np.pad(signal.reshape(len(signal), -1), ((window, window), (0, 0)))
    weighted = shaped(highpass(padded, 60), lambda f: 1 + 0.58 * f**2 / (f**2 + 1500**2))
    energy = np.cumsum(np.mean(weighted**2, axis=1))
    return decibels(np.sqrt(np.max(energy[window:] - energy[:-window]) / window))


def seam(loop):
    jolts = np.abs(np.diff(np.concatenate([loop[-2:], loop]), n=2, axis=0))
    return jolts[:2].max() / np.percentile(jolts[2:], 99.9)


def trimmed(signal):
    audible = np.flatnonzero(np.abs(signal) > 0.002 * np.abs(signal).max())
    signal = signal[: audible[-1]]
    return signal * gate(len(signal) / RATE, 0.001, 0.02)


def levelled(signal, target):
    """Brings a signal to its loudness, rounding off the peaks that would not fit."""
    for _ in range(3):
        signal = signal * 10 ** ((target - loudness(signal)) / 20)
        excess = np.abs(signal).max() / PEAK_LIMIT
        if excess > 1:
            signal = PEAK_LIMIT * overdrive(signal, excess)
    return signal


def written(path, signal, quality):
    """Encodes a signal, and returns what a player will get back."""
    raw = ["-t", "f32", "-r", str(RATE), "-c", str(signal.ndim)]
    encode = ["sox", "-R", *raw, "-", "-C", str(quality), "--comment", "", path]
    subprocess.run(encode, input=signal.astype(np.float32).tobytes(), check=True)
    decoded = subprocess.run(["sox", path, *raw, "-"], check=True, capture_output=True).stdout
    return np.frombuffer(decoded, np.float32).reshape(signal.shape)


def bake(name, sound):
    path = OUTPUT / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    if not sound.loop:
        return written(path, levelled(trimmed(sound.make()), sound.loudness), quality=3)

    # The encoder does not know that the two ends meet, and may leave a tick there: cut elsewhere until it doesn't.
    loop = levelled(sound.make(), sound.loudness)
    for shift in range(0, 2000, 50):
        baked = written(path, np.roll(loop, shift, axis=0), quality=3 if name.startswith("music/") else 6)
        if seam(baked) < SEAM_LIMIT:
            break
    return baked


def passes(name, sound, baked):
    peak = np.abs(baked).max()
    jolt = seam(baked) if sound.loop else 0
    good = peak < 0.95 and jolt < SEAM_LIMIT and abs(baked.mean()) < 0.1 * rms(baked)
    print(f"{name:30} {len(baked) / RATE:5.1f} s  loudness {loudness(baked):5.1f} dB  peak {decibels(peak):5.1f} dB",
          f" seam {jolt:.2f}" if sound.loop else "", "" if good else " FAILED")
    return good


def main(wanted):
    names = [name for name in SOUNDS if not wanted or name in wanted or name.split("/")[0] in wanted]
    if not names:
        sys.exit(f"no such sound: {' '.join(wanted)}")
    results = [passes(name, SOUNDS[name], bake(name, SOUNDS[name])) for name in names]
    sys.exit(0 if all(results) else 1)


if __name__ == "__main__":
    main(sys.argv[1:])
