"""Clicks, chimes, fanfares and the arena's electric noises. Whatever has a pitch is in C major or A minor."""

import numpy as np

from road import debris, explosion, thud, whoosh
from synth import (Sound, add_wrapped, clock, curve, decay, gate, hertz, hiss, hump, mix, overdrive, reverb, ring,
                   samples, shaped, sine, swept_hiss, wander, wave)


def bell(note, life=0.16):
    pitch = hertz(note)
    return ring([(pitch, 1, life), (pitch * 2, 0.35, life / 2), (pitch * 4.02, 0.15, life / 5)], life * 5)


def chime(notes, step, life=0.16):
    return reverb(mix(*[(index * step, bell(note, life)) for index, note in enumerate(notes.split())]), 0.7, 0.35)


def brass(notes, length, cutoff=3200):
    def section(brightness):
        return sum(wave("saw", hertz(note) * detune, length, brightness, phase=detune * 90)
                   for note in notes.split() for detune in (0.996, 1, 1.005))

    bite = decay(length, 0.3, attack=0.03)
    return (section(cutoff) * bite + section(cutoff / 3) * (1 - bite)) * gate(length, 0.012, length * 0.45) / 6


def fanfare(*chords):
    """Each chord is (start, length, notes); the last one gets a drum and a cymbal."""
    last = chords[-1][0]
    cymbal = 0.1 * hiss(1.6, 7500, 0.7) * decay(1.6, 0.4)
    layers = [(start, brass(notes, length)) for start, length, notes in chords]
    return reverb(mix(*layers, (last, cymbal), (last, 0.9 * thud(65, 0.12))), 1.2, 0.5)


def level_complete():
    return fanfare((0, 0.13, "C4 G4"), (0.14, 0.13, "E4 C5"), (0.28, 0.13, "G4 E5"), (0.42, 0.4, "Ab2 Ab3 Eb4 C5 Eb5"),
                   (0.84, 0.4, "Bb2 Bb3 F4 D5 F5"), (1.26, 1.5, "C3 C4 G4 E5 G5"))


def level_failed():
    chords = [(0, 0.36, "A2 C4 E4"), (0.38, 0.36, "G2 Bb3 D4"), (0.76, 0.36, "F2 A3 C4"), (1.14, 1.4, "A1 E3 A3")]
    return reverb(mix(*[(start, brass(notes, length, 1500)) for start, length, notes in chords]), 1.2, 0.5)


def beep(note, length):
    tone = wave("square", hertz(note), length, cutoff=2200) + 0.4 * sine(hertz(note) / 2, length)
    return reverb(tone * gate(length, 0.004, length * 0.5), 0.4, 0.2)


def click():
    return ring([(880, 1, 0.016), (1760, 0.5, 0.009), (330, 0.6, 0.02), (4200, 0.2, 0.003)], 0.12)


def coin_counter():
    loop = np.zeros(samples(1))
    for index, note in enumerate(["E6", "G6", "E6", "A6"] * 4):
        add_wrapped(loop, index / 16, bell(note, 0.03))
    return loop


def time_warning():
    loop = np.zeros(samples(1))
    add_wrapped(loop, 0.02, beep("A5", 0.1))
    add_wrapped(loop, 0.52, 0.5 * beep("E5", 0.06))
    return loop


def crowd():
    length = 3.2
    random = np.random.default_rng(2)
    voices = np.zeros(samples(length))
    for seed in range(40):
        start = random.uniform(0, 0.9)
        shout = curve(length, (start, 0), (start + 0.3, 1), (start + random.uniform(1, 2.2), 0))
        pitch = random.uniform(170, 430) * (0.8 + 0.25 * shout + 0.04 * wander(length, 5, seed))
        voices += wave("saw", pitch, length, cutoff=3000) * shout
    cheer = shaped(voices, lambda f: hump(f, 750, 0.4) + 0.8 * hump(f, 1300, 0.3) + 0.4 * hump(f, 2700, 0.3))
    cheer += 0.5 * hiss(length, 1200, 0.9)
    for seed in range(260):
        clap = hiss(0.04, random.uniform(900, 2600), 0.6, seed) * decay(0.04, 0.008, attack=0.0005)
        add_wrapped(cheer, random.uniform(0.2, length - 0.1), clap * random.uniform(0.5, 2))
    return reverb(cheer * gate(length, 0.25, 1.6), 1.0, 0.9)


def popper():
    burst = hiss(0.6, 1500, 1.4) * decay(0.6, 0.05)
    glitter = debris(3000, 8000, 14, 0.7, seed=2)
    return reverb(mix((0, 2 * thud(70, 0.1)), (0, 0.7 * burst), (0.06, 0.15 * glitter)), 0.9, 0.6)


def fireworks():
    whistle = 0.12 * sine(curve(0.5, (0, 1100), (0.5, 2600)), 0.5) * gate(0.5, 0.1, 0.2)
    crackle = 0.35 * debris(1500, 7000, 50, 1.5, seed=5)
    return mix((0, whistle), (0.5, popper()), (0.7, crackle), (1.0, 0.6 * popper()), (1.3, 0.45 * popper()))


def glide(start, end, length):
    """An electric sweep from one frequency to another."""
    pitch = start * (end / start) ** (clock(length) / length) * (1 + 0.04 * sine(26, length))
    tone = wave("saw", pitch, length, cutoff=3000) + wave("square", pitch * 1.5, length, cutoff=3000) * 0.5
    return (tone + 0.4 * swept_hiss(pitch * 4)) * gate(length, 0.02, length * 0.6)


def portal():
    return reverb(mix((0, glide(120, 1400, 0.4)), (0.25, glide(1400, 200, 0.5))), 0.8, 0.6)


def wreck():
    return mix((0, 0.5 * overdrive(glide(900, 50, 0.9), 3) * decay(0.9, 0.3)), (0, explosion(1.3)),
               (0.05, 0.3 * debris(2000, 8000, 18, 0.9, seed=8)))


SOUNDS = {
    "ui/click": Sound(click, -24),
    "ui/swoosh": Sound(lambda: whoosh(0.42, 500, 3200, peak_at=0.17), -22),
    "ui/coin": Sound(lambda: chime("G5 E6", 0.06, life=0.11), -18),
    "ui/coin_counter": Sound(coin_counter, -23, loop=True),
    "ui/trigger": Sound(lambda: chime("C5 G5 C6", 0.06), -18),
    "ui/near_miss": Sound(lambda: chime("A5 E6", 0.04, life=0.06), -21),
    "ui/reward_0": Sound(lambda: chime("C5 E5 G5 C6 E6", 0.07, life=0.25), -16),
    "ui/reward_1": Sound(lambda: chime("F5 A5 C6 G5 B5 D6 C6 E6 G6", 0.065, life=0.22), -16),
    "ui/star_0": Sound(lambda: chime("C6 G6 C7", 0.03, life=0.2), -18),
    "ui/star_1": Sound(lambda: chime("E6 G6 E7", 0.03, life=0.2), -18),
    "ui/star_2": Sound(lambda: chime("G6 C7 G7", 0.03, life=0.2), -18),
    "ui/notification_0": Sound(lambda: chime("E5 A5", 0.11), -19),
    "ui/notification_1": Sound(lambda: chime("G5 E5 C6", 0.09), -19),
    "ui/countdown": Sound(lambda: beep("C5", 0.24), -17),
    "ui/go": Sound(lambda: beep("C6", 0.75), -16),
    "ui/time_warning": Sound(time_warning, -21, loop=True),
    "ui/boom": Sound(popper, -16),
    "ui/crowd": Sound(crowd, -19),
    "ui/fireworks": Sound(fireworks, -17),
    "ui/mission_complete": Sound(lambda: fanfare((0, 0.11, "G4 D5"), (0.12, 0.6, "C4 G4 C5 E5")), -16),
    "ui/race_complete": Sound(
        lambda: fanfare((0, 0.15, "F3 A4 C5"), (0.18, 0.15, "F3 A4 C5"), (0.36, 0.3, "G3 B4 D5"),
                        (0.72, 1.2, "C3 G4 C5 E5")), -15),
    "ui/level_complete": Sound(level_complete, -15),
    "ui/level_failed": Sound(level_failed, -16),
    "arena/portal": Sound(portal, -17),
    "arena/power_up": Sound(lambda: mix((0, 0.5 * glide(220, 880, 0.4)), (0.2, chime("A5 C6 E6 A6", 0.05))), -17),
    "arena/shield": Sound(lambda: reverb(glide(90, 330, 0.8), 0.8, 0.6), -19),
    "arena/wreck": Sound(wreck, -14),
}
