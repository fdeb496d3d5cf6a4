"""The tools that every sound is made with. A signal is a numpy array: (samples,) mono or (samples, 2) stereo.

Filters and reverb work on the whole spectrum at once. They therefore wrap around, which is what keeps a loop
seamless: what rings out past its end comes back in at its start.
"""

from dataclasses import dataclass
from functools import lru_cache
from typing import Callable

import numpy as np

RATE = 44100  # samples a second
TAU = 2 * np.pi
TABLE_SIZE = 4096  # samples in one period of an oscillator
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


@dataclass
class Sound:
    """One file of data/sounds."""

    make: Callable[[], np.ndarray]
    loudness: float  # dB below full scale, of the loudest 0.4 s as the ear weighs it
    loop: bool = False


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    """The time of every sample."""
    return np.arange(samples(seconds)) / RATE


def key(name):
    """The piano key of a note such as "C#4" or "Bb2", with A4 at 69."""
    accidental = name[1:].count("#") - name[1:].count("b")
    return SEMITONES[name[0]] + accidental + 12 * (int(name[-1]) + 1)


def hertz(note):
    """The frequency of a piano key or a note name."""
    number = key(note) if isinstance(note, str) else note
    return 440 * 2 ** ((number - 69) / 12)


def rms(signal):
    return np.sqrt(np.mean(signal**2))


def unit(signal):
    """Scales a signal to a power of 1, so that the numbers it is mixed with mean what they say."""
    return signal / rms(signal)


# Sources


def noise(seconds, seed=0):
    return np.random.default_rng(seed).standard_normal(samples(seconds))


def wander(seconds, rate, seed=0):
    """A smooth random curve between -1 and 1 that turns about `rate` times a second and ends where it began."""
    curve = shaped(noise(seconds, seed), lambda f: (f > 0) * np.exp(-((f / rate) ** 2)))
    return curve / np.abs(curve).max()


def cycles(frequency, seconds):
    """Periods gone by at every sample; `frequency` is a number or one value a sample."""
    return np.cumsum(np.broadcast_to(frequency, samples(seconds))) / RATE


def sine(frequency, seconds):
    return np.sin(TAU * cycles(frequency, seconds))


@lru_cache(maxsize=None)
def wave_table(shape, pitch, cutoff):
    """One period of a "saw" or "square" wave through a low-pass filter, with nothing left that could alias."""
    harmonics = np.arange(1, min(int(16000 / pitch), TABLE_SIZE // 2))
    levels = 1 / harmonics / np.sqrt(1 + (harmonics * pitch / cutoff) ** 4)
    if shape == "square":
        levels *= harmonics % 2
    return np.fft.irfft(np.concatenate([[0], -0.5j * levels]), TABLE_SIZE) * TABLE_SIZE


def wave(shape, frequency, seconds, cutoff=8000, phase=0.0):
    table = wave_table(shape, float(np.max(frequency)), cutoff)
    position = (cycles(frequency, seconds) + phase) % 1 * TABLE_SIZE
    return np.interp(position, np.arange(TABLE_SIZE + 1), np.append(table, table[0]))


def ring(partials, seconds):
    """Something struck: `partials` lists (frequency, level, seconds to die away)."""
    return sum(level * sine(frequency, seconds) * decay(seconds, life) for frequency, level, life in partials)


# Envelopes


def decay(seconds, life, attack=0.002):
    """Rises within `attack`, then falls to a third every `life` seconds; it is silent at its very end."""
    return np.exp(-clock(seconds) / life) * gate(seconds, attack, min(0.03, seconds / 4))


def gate(seconds, attack=0.005, release=0.02):
    return curve(seconds, (0, 0), (attack, 1), (seconds - release, 1), (seconds, 0))


def curve(seconds, *points):
    """Straight lines through (time, value) points."""
    times, values = zip(*points)
    return np.interp(clock(seconds), times, values)


# Filters


def shaped(signal, response):
    """Filters by `response`, which gives the gain at each frequency."""
    gains = response(np.fft.rfftfreq(len(signal), 1 / RATE))
    return np.fft.irfft(np.fft.rfft(signal.T) * gains, len(signal)).T


def lowpass(signal, cutoff):
    return shaped(signal, lambda f: 1 / np.sqrt(1 + (f / cutoff) ** 4))


def highpass(signal, cutoff):
    return shaped(signal, lambda f: (f / cutoff) ** 2 / np.sqrt(1 + (f / cutoff) ** 4))


def hump(frequencies, centre, octaves):
    return np.exp(-0.5 * (np.log2(np.maximum(frequencies, 1) / centre) / octaves) ** 2)


def hiss(seconds, centre, octaves=1.0, seed=0):
    """Noise in one band, at a power of 1."""
    return unit(shaped(noise(seconds, seed), lambda f: hump(f, centre, octaves) / np.sqrt(f + 20)))


def swept_hiss(centre, octaves=0.6, seed=0):
    """Noise whose band follows `centre`, one frequency a sample."""
    seconds = len(centre) / RATE
    bands = 60 * 2 ** np.arange(0, 8, 0.5)
    return unit(sum(hiss(seconds, band, 0.3, seed) * hump(centre, band, octaves) for band in bands))


def overdrive(signal, amount):
    return np.tanh(signal / np.abs(signal).max() * amount)


def convolved(signal, response):
    return np.fft.irfft(np.fft.rfft(signal) * np.fft.rfft(response, len(signal)), len(signal))


def room(seconds, seed):
    """How a hall answers a click: high notes die sooner than low ones."""
    bright = hiss(seconds, 4000, 1.0, seed) * decay(seconds, seconds / 11, attack=0.02)
    dark = hiss(seconds, 900, 1.2, seed + 1) * decay(seconds, seconds / 6, attack=0.03)
    return (bright + dark) / np.sqrt(np.sum((bright + dark) ** 2))


def reverb(signal, seconds, amount):
    """Lets a one-shot ring out in a hall, which makes it `seconds` longer."""
    padded = np.pad(signal, (0, samples(seconds)))
    return padded + 0.4 * amount * convolved(padded, room(seconds, seed=7))


# Arranging


def mix(*layers):
    """Lays (start time, signal) pairs over one another."""
    result = np.zeros(max(samples(start) + len(signal) for start, signal in layers))
    for start, signal in layers:
        result[samples(start) : samples(start) + len(signal)] += signal
    return result


def add_wrapped(loop, start, signal):
    """Adds to a loop at `start` seconds; what does not fit comes back in at the beginning."""
    loop[(samples(start) + np.arange(len(signal))) % len(loop)] += signal


def looping(frequency, seconds):
    """Nudges a frequency so that a whole number of its periods fits in a loop."""
    periods = np.mean(frequency) * seconds
    return frequency * round(periods) / periods
