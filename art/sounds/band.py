"""The instruments of the music, and the desk that they are mixed on."""

from functools import lru_cache

import numpy as np

from synth import (RATE, TAU, add_wrapped, clock, convolved, curve, cycles, decay, gate, hertz, highpass, hiss, key,
                   lowpass, mix, overdrive, rms, room, samples, sine, swept_hiss, wave)

STEPS_PER_BAR = 16


# Drums


def kick():
    body = sine(50 + 130 * np.exp(-clock(0.32) / 0.022), 0.32) * decay(0.32, 0.1, attack=0.001)
    return overdrive(body + 0.1 * hiss(0.32, 3000) * decay(0.32, 0.005, attack=0.0005), 1.8)


def snare():
    shell = sine(185 + 70 * np.exp(-clock(0.35) / 0.015), 0.35) * decay(0.35, 0.05, attack=0.001)
    return overdrive(shell + 0.5 * hiss(0.35, 3200, 1.3) * decay(0.35, 0.07, attack=0.001), 1.6)


def clap():
    hands = [(start, hiss(0.05, 1500, 0.8, seed) * decay(0.05, 0.006)) for seed, start in enumerate((0, 0.01, 0.021))]
    return mix(*hands, (0.028, hiss(0.3, 1900, 0.9) * decay(0.3, 0.05)))


def cymbal(life):
    return hiss(life * 5, 9000, 0.55) * decay(life * 5, life, attack=0.001)


def riser(seconds):
    rise = curve(seconds, (0, 0), (seconds, 1))
    return swept_hiss(400 * 16**rise) * rise**2 * gate(seconds)


# Pitched instruments: each takes a piano key and the seconds for which it is held.


def filtered(shape, pitch, seconds, bright, dark, life, phase=0.0):
    """An oscillator whose filter closes from `bright` to `dark` Hz."""
    opening = np.exp(-clock(seconds) / life)
    opened, closed = (wave(shape, pitch, seconds, cutoff, phase) for cutoff in (bright, dark))
    return opened * opening + closed * (1 - opening)


@lru_cache(maxsize=None)
def bass(note, seconds):
    tone = filtered("saw", hertz(note), seconds, 1500, 330, 0.07) + 0.5 * sine(hertz(note), seconds)
    return overdrive(tone, 1.6) * gate(seconds, 0.004, 0.025)


@lru_cache(maxsize=None)
def growl_bass(note, seconds):
    tone = sum(filtered("saw", hertz(note) * detune, seconds, 2600, 420, 0.05) for detune in (0.993, 1.007))
    return (overdrive(tone, 3) + 0.6 * sine(hertz(note), seconds)) * gate(seconds, 0.003, 0.02)


@lru_cache(maxsize=None)
def pad(note, seconds):
    length = seconds + 0.4
    detunes = (0.993, 0.997, 1.002, 1.007)
    voices = sum(wave("saw", hertz(note) * detune, length, 1700, phase=detune * note * 31) for detune in detunes)
    return voices * gate(length, 0.2, 0.5)


@lru_cache(maxsize=None)
def pluck(note, seconds):
    length = seconds + 0.2
    return filtered("square", hertz(note), length, 4500, 700, 0.05) * decay(length, 0.1)


@lru_cache(maxsize=None)
def keys(note, seconds):
    """An electric piano: a sine whose phase is shaken by another, hardest at the strike."""
    length = seconds + 0.25
    phase = TAU * cycles(hertz(note), length)
    tine = 0.12 * np.sin(7 * phase) * decay(length, 0.04)
    body = np.sin(phase + 1.7 * decay(length, 0.35) * np.sin(phase))
    return (body + tine) * decay(length, 0.8) * gate(length, release=0.25)


@lru_cache(maxsize=None)
def lead(note, seconds):
    length = seconds + 0.05
    vibrato = 1 + 0.007 * sine(5.5, length) * curve(length, (0.15, 0), (0.45, 1))
    voices = sum(filtered(shape, hertz(note) * detune * vibrato, length, 5000, 2300, 0.15, phase=detune * 70)
                 for shape, detune in (("saw", 0.996), ("saw", 1.004), ("square", 0.5)))
    return voices * gate(length, 0.008, 0.07)


@lru_cache(maxsize=None)
def guitar(note, seconds):
    """A distorted power chord; short ones are muted with the palm."""
    muted = seconds < 0.25
    strings = sum(filtered("saw", hertz(note + interval), seconds, 2800, 350 if muted else 1400, 0.05, interval / 17)
                  for interval in (0, 7.02, 12.05))
    amplified = overdrive(strings * decay(seconds, 0.09 if muted else 0.9), 9)
    return highpass(lowpass(amplified, 3400), 130) * gate(seconds, 0.003, 0.025)


class Song:
    """A loop of whole bars with one track for each name that is played on. Time is counted in sixteenth notes."""

    def __init__(self, tempo, bars):
        # A round number of samples keeps the spectra of whole tracks quick to compute.
        self.step = round(60 / tempo / 4 * RATE, -2) / RATE  # seconds
        self.length = samples(bars * STEPS_PER_BAR * self.step)
        self.tracks = {}

    def put(self, track, bar, step, signal):
        if track not in self.tracks:
            self.tracks[track] = np.zeros(self.length)
        add_wrapped(self.tracks[track], (bar * STEPS_PER_BAR + step) * self.step, signal)

    def drum(self, track, bar, pattern, hit):
        """In a `pattern`, "x" is a hit, "o" a soft one and "." a rest."""
        for step, mark in enumerate(pattern):
            if mark != ".":
                self.put(track, bar, step, hit if mark == "x" else 0.45 * hit)

    def figure(self, instrument, bar, pattern, notes):
        """In a `pattern`, a digit plays that one of `notes`, "x" all of them, "-" holds and "." rests."""
        for step, mark in enumerate(pattern):
            if mark in ".-":
                continue
            rest = pattern[step + 1 :]
            held = 1 + len(rest) - len(rest.lstrip("-"))
            for note in notes if mark == "x" else [notes[int(mark)]]:
                self.put(instrument.__name__, bar, step, instrument(note, held * self.step))

    def melody(self, instrument, bar, tune, transpose=0):
        """A `tune` is written "E5:4 r:2 | ...": notes and rests with their steps, and bar lines."""
        for offset, measure in enumerate(tune.split("|")):
            step = 0
            for word in measure.split():
                name, steps = word.split(":")
                if name != "r":
                    signal = instrument(key(name) + transpose, int(steps) * self.step)
                    self.put(instrument.__name__, bar + offset, step, signal)
                step += int(steps)
            assert step == STEPS_PER_BAR, f"a bar of {step} steps: {measure}"

    def build_up(self, bar):
        """Leads through this bar into the next section."""
        self.put("riser", bar, 0, riser(STEPS_PER_BAR * self.step))
        self.put("crash", bar + 1, 0, cymbal(0.45))

    def channel(self, track, level, hall=0.0, echo=0.0, width=0.0, pump=0.0):
        """A track in stereo at `level` dB while it plays. `pump` ducks it on every beat, to make room for the kick."""
        dry = self.tracks[track]
        dry = dry / rms(dry[np.abs(dry) > 0.02 * np.abs(dry).max()]) * 10 ** (level / 20)
        sides = []
        for side, sign in enumerate((1, -1)):
            repeats = sum(0.45**n * np.roll(dry, samples((2 * n + side + 1) * 3 * self.step)) for n in range(3))
            wet = dry + sign * width * np.roll(dry, samples(0.013))
            if echo:
                wet += echo * 0.7**side * lowpass(repeats, 2800)
            if hall:
                wet += 0.4 * hall * convolved(dry, room(2.0, seed=10 * side))
            sides.append(wet)
        beat = clock(self.length / RATE) / (4 * self.step) % 1
        ducking = 1 - pump * np.interp(beat, (0, 0.1, 0.6, 0.97, 1), (1, 0.9, 0, 0, 1))
        return np.stack(sides, axis=1) * ducking[:, None]

    def mixdown(self, **desk):
        """`desk` gives the settings of `channel` for every track."""
        assert desk.keys() == self.tracks.keys(), desk.keys() ^ self.tracks.keys()
        total = sum(self.channel(track, **settings) for track, settings in desk.items())
        return overdrive(highpass(total, 32), 1.4)
