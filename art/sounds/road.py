"""What is heard on the road: weather, horns, sirens, brakes and crashes."""

import numpy as np

import engines
from synth import (TAU, Sound, add_wrapped, clock, curve, decay, gate, hiss, hump, looping, lowpass, mix, overdrive,
                   reverb, ring, shaped, sine, swept_hiss, unit, wander, wave)


def wind():
    length = 6
    buffeting = hiss(length, 130, 0.9) * (1 + 0.5 * wander(length, 7, seed=1))
    rush = swept_hiss(700 * 2 ** (0.5 * wander(length, 0.6, seed=2)), 1.0, seed=3)
    return 0.8 * buffeting + rush * (1 + 0.25 * wander(length, 1.2, seed=4))


def rain():
    length = 6
    random = np.random.default_rng(1)
    shower = hiss(length, 3800, 1.1) * (1 + 0.15 * wander(length, 0.8)) + 0.4 * hiss(length, 500, 1.2, seed=2)
    for _ in range(900):
        drop = ring([(random.uniform(1200, 6000), random.uniform(0, 1.7) ** 3, 0.003)], 0.02)
        add_wrapped(shower, random.uniform(0, length), drop)
    return shower


def thunder():
    length = 4.5
    crack = hiss(length, 1500, 1.4) * decay(length, 0.22, attack=0.01) * (1 + 0.9 * wander(length, 45, seed=1))
    rumble = swept_hiss(70 + 330 * np.exp(-clock(length) / 0.9), 1.0, seed=2)
    return reverb(0.7 * crack + rumble * decay(length, 1.1, 0.08) * (1 + 0.9 * wander(length, 7, seed=3)), 1.2, 0.5)


def whoosh(length, low, high, peak_at):
    swell = curve(length, (0, 0), (peak_at, 1), (length, 0))
    return swept_hiss(low * (high / low) ** swell, 0.8) * swell**2.5


def pass_by():
    length = 0.9
    receding = curve(length, (0, 125), (0.14, 120), (0.3, 82), (length, 74))
    drone = wave("saw", receding, length, cutoff=500) * curve(length, (0, 0), (0.17, 1), (length, 0)) ** 3
    return whoosh(length, 260, 1300, peak_at=0.17) + 0.8 * drone


def horn(pitches, blasts, bend=1.0):
    """`blasts` lists (start, length); a `bend` below 1 is the fall in pitch of a car that goes past."""

    def blast(length):
        glide = curve(length, (0, 0.96), (0.025, 1), (length * 0.45, 1), (length * 0.75, bend))
        reeds = sum(wave("saw", pitch * glide, length, cutoff=5000) for pitch in pitches)
        flare = shaped(overdrive(reeds, 2), lambda f: hump(f, 700, 0.9) + 0.9 * hump(f, 2300, 0.4))
        return flare * gate(length, 0.012, 0.04 if bend == 1 else length * 0.5)

    return reverb(mix(*[(start, blast(length)) for start, length in blasts]), 0.4, 0.25)


def siren(length, sweeps):
    rise = 0.5 - 0.5 * np.cos(TAU * sweeps * clock(length) / length)
    return wave("square", looping(640 + 720 * rise**0.7, length), length, cutoff=2400)


def squeal(length):
    pitch = 1050 * (1 + 0.05 * wander(length, 35) + 0.04 * wander(length, 3, seed=1))
    pitch = looping(pitch, length)
    rubber = sine(pitch, length) + 0.5 * sine(2 * pitch, length) + 0.2 * sine(3 * pitch, length)
    return rubber * (1 + 0.5 * wander(length, 50, seed=2)) + 0.45 * hiss(length, 1300, 1.0)


def thud(pitch, life):
    length = life * 6
    return sine(pitch * (1 + 1.5 * np.exp(-clock(length) / 0.025)), length) * decay(length, life)


def clang(low, high, life, seed):
    """Sheet metal or glass: many partials that have nothing to do with one another."""
    random = np.random.default_rng(seed)
    partials = [(low * (high / low) ** random.random(), random.uniform(0.3, 1), life * random.uniform(0.3, 1))
                for _ in range(16)]
    return ring(partials, life * 5) / 4


def debris(low, high, pieces, spread, seed):
    times = np.random.default_rng(seed).uniform(0, 1, pieces) ** 1.8 * spread
    return mix(*[(time, clang(low, high, 0.05, seed + index) * (1 - time / spread))
                 for index, time in enumerate(times)])


def bump():
    crunch = hiss(0.5, 900, 1.5) * decay(0.5, 0.06) * (1 + wander(0.5, 90))
    return overdrive(mix((0, 1.6 * thud(62, 0.08)), (0, 0.6 * crunch), (0, clang(180, 1800, 0.13, seed=1))), 2.5)


def glass():
    return mix((0, 0.5 * hiss(0.4, 5500, 0.8) * decay(0.4, 0.05)), (0, 0.6 * debris(2500, 9000, 22, 0.9, seed=3)))


def scrape(length):
    grinding = sum(hiss(length, pitch, 0.04, seed=pitch) for pitch in (640, 1130, 1870, 2950))
    return (0.4 * grinding + hiss(length, 2800, 1.0)) * (1 + 0.7 * wander(length, 40))


def guard_rail_hit():
    return mix((0, 1.2 * thud(85, 0.05)), (0, clang(300, 3200, 0.18, seed=4)), (0, 0.3 * scrape(0.7) * decay(0.7, 0.2)))


def crash():
    slide = 0.12 * scrape(1.4) * curve(1.4, (0, 0), (0.15, 1), (1.4, 0)) ** 2
    layers = mix((0, 1.3 * bump()), (0.03, 0.6 * glass()), (0.19, 0.6 * bump()), (0.3, slide), (0.55, 0.3 * bump()),
                 (0.1, 0.3 * debris(300, 2500, 12, 1.3, seed=9)))
    return reverb(layers, 0.8, 0.35)


def explosion(length):
    roar = swept_hiss(80 + 2200 * np.exp(-clock(length) / (length / 12)), 1.3) * decay(length, length / 5)
    blast = mix((0, roar * (1 + 0.5 * wander(length, 30))), (0, 2.5 * thud(44, length / 8)))
    return reverb(overdrive(blast, 3), 0.9, 0.4)


def jet(length):
    return hiss(length, 2600, 0.9) * 0.6 + hiss(length, 240, 1.1, seed=1) * (1 + 0.4 * wander(length, 28))


def nitro():
    length = 2.2
    valve = hiss(0.3, 6000, 0.6) * decay(0.3, 0.06)
    surge = swept_hiss(curve(length, (0, 300), (0.5, 1800), (length, 3200))) * 0.7 + jet(length)
    return mix((0, valve), (0.04, 3 * thud(60, 0.09)), (0.04, surge * gate(length, 0.08, 1.6) ** 2))


def gear_shift():
    pop = lowpass(hiss(0.2, 400, 1.2) * decay(0.2, 0.03), 1500)
    return mix((0, clang(900, 4200, 0.014, seed=2)), (0.045, clang(400, 2600, 0.025, seed=6)),
               (0.045, thud(95, 0.03)), (0.07, 0.4 * pop))


def rev():
    length = 1.9
    pitch = curve(length, (0, 0.6), (0.22, 1.7), (0.48, 0.95), (0.8, 2.4), (0.95, 2.45), (1.4, 1.1), (length, 0.6))
    return unit(engines.revved(engines.FOUR, pitch)) * pitch**0.7 * gate(length, 0.04, 0.5)


SOUNDS = {
    "road/wind": Sound(wind, -20, loop=True),
    "road/rain": Sound(rain, -23, loop=True),
    "road/thunder": Sound(thunder, -15),
    "road/pass_by": Sound(pass_by, -16),
    "road/horn_0": Sound(lambda: horn((415, 520), [(0, 0.55)]), -18),
    "road/horn_1": Sound(lambda: horn((350, 440), [(0, 0.14), (0.22, 0.42)]), -18),
    "road/horn_2": Sound(lambda: horn((185, 233, 277), [(0, 0.8)]), -18),
    "road/horn_oncoming": Sound(lambda: horn((392, 494), [(0, 1.3)], bend=0.8), -18),
    "road/horn_bike": Sound(lambda: horn((470, 590), [(0, 0.13), (0.19, 0.3)]), -17),
    "road/siren_wail": Sound(lambda: siren(4, sweeps=1), -22, loop=True),
    "road/siren_yelp": Sound(lambda: siren(2, sweeps=6), -22, loop=True),
    "road/skid": Sound(lambda: squeal(2), -22, loop=True),
    "road/brake": Sound(lambda: squeal(0.7) * gate(0.7, 0.06, 0.45), -20),
    "road/scrape": Sound(lambda: scrape(2), -21, loop=True),
    "road/traffic_hit": Sound(lambda: reverb(bump(), 0.5, 0.3), -15),
    "road/guard_rail_hit": Sound(guard_rail_hit, -16),
    "road/crash": Sound(crash, -13),
    "road/glass": Sound(glass, -18),
    "road/explosion": Sound(lambda: explosion(2.4), -13),
    "road/nitro": Sound(nitro, -15),
    "road/nitro_loop": Sound(lambda: jet(3), -18, loop=True),
    "road/gear_shift": Sound(gear_shift, -19),
    "road/rev": Sound(rev, -16),
}
