"""Engine loops. Each is a train of exhaust pulses through a pipe, at steady revs, so that it can be pitched freely."""

from dataclasses import dataclass, replace

import numpy as np

from synth import (RATE, Sound, add_wrapped, convolved, decay, highpass, hiss, looping, lowpass, overdrive, ring,
                   samples, sine, unit, wander, wave)

LENGTH = 3.0  # seconds


@dataclass
class Engine:
    cycle_rate: float  # firing cycles a second
    firings: tuple  # (when in the cycle from 0 to 1, strength) of each cylinder
    pipe: float  # Hz at which the exhaust booms
    brightness: float  # Hz above which little is left
    rasp: float = 0.3  # share of gas noise
    drive: float = 2.0  # how hard the pulses are squashed
    roughness: float = 0.1  # how much one firing differs from the next


def exhaust_pulses(engine):
    random = np.random.default_rng(1)
    count = round(engine.cycle_rate * LENGTH)
    period = LENGTH / count
    drift = wander(LENGTH, 3, seed=2) * 0.0006  # seconds; perfectly even revs would sound like a buzzer
    pulses = np.zeros(samples(LENGTH))
    for cycle in range(count):
        for offset, strength in engine.firings:
            time = (cycle + offset) * period
            time += drift[samples(time) % len(drift)] + random.normal() * engine.roughness * period * 0.01
            add_wrapped(pulses, time, np.array([strength * (1 + random.normal() * engine.roughness)]))
    return pulses


def running(engine):
    pulses = exhaust_pulses(engine)
    modes = [(1, 1.0, 0.008), (2.1, 0.8, 0.006), (3.6, 0.6, 0.004), (6.3, 0.45, 0.0025), (10.7, 0.3, 0.0015)]
    pipe = ring([(engine.pipe * ratio, level, life) for ratio, level, life in modes], 0.06)
    boom = unit(convolved(pulses, pipe))
    puffs = convolved(pulses, decay(0.03, 0.003, attack=0.0005))
    gas = unit(puffs * hiss(LENGTH, engine.brightness * 0.6, 1.1))
    growl = overdrive(highpass(boom + engine.rasp * gas, 30), engine.drive)
    return highpass(lowpass(growl, engine.brightness), 35)


def even(*strengths):
    """Cylinders that fire at equal intervals. Unequal strengths give the growl below the firing note."""
    return tuple((index / len(strengths), strength) for index, strength in enumerate(strengths))


def electric_hum():
    flutter = 1 + 0.15 * sine(looping(9, LENGTH), LENGTH)
    body = sum(wave("saw", looping(pitch, LENGTH), LENGTH, cutoff=700, phase=pitch) for pitch in (73, 73.7, 110))
    whine = sine(looping(584, LENGTH), LENGTH) + 0.5 * sine(looping(877, LENGTH), LENGTH)
    return unit(body) + 0.16 * whine * flutter + 0.08 * hiss(LENGTH, 2200, 0.6) * flutter


def coasting(engine):
    return replace(engine, brightness=engine.brightness * 0.55, drive=1.0, roughness=0.25)


SINGLE = Engine(52, even(1), pipe=135, brightness=2000, rasp=0.4, drive=3.0, roughness=0.13)
TWIN = Engine(30, ((0, 1), (0.41, 0.85)), pipe=100, brightness=1500, drive=3.0, roughness=0.14)
TRIPLE = Engine(31, even(1, 0.65, 0.85), pipe=150, brightness=2200, drive=2.8)
FOUR = Engine(31, even(1, 0.75, 0.92, 0.62), pipe=190, brightness=2800, rasp=0.22, drive=3.2, roughness=0.06)
V_FOUR = Engine(33, ((0, 1), (0.125, 0.8), (0.5, 0.95), (0.625, 0.7)), pipe=165, brightness=2600, drive=3.5)
# The race plays its high loop at a quarter of its low loop's pitch, so the high one revs four times as fast.
RACE_LOW = Engine(14, even(1, 0.72, 0.9, 0.65), pipe=85, brightness=1100, drive=2.6)
RACE_HIGH = Engine(56, even(1, 0.72, 0.9, 0.65), pipe=270, brightness=4200, rasp=0.25, drive=3.5, roughness=0.06)
CAR = Engine(12, even(1, 0.85, 0.95, 0.8), pipe=80, brightness=450, drive=1.2)
TRUCK = Engine(6, even(1, 0.7, 0.9, 0.75, 0.95, 0.6), pipe=60, brightness=700, rasp=0.5, roughness=0.2)


def on_tyres(engine):
    return unit(running(engine)) + 0.5 * hiss(LENGTH, 550, 0.9, seed=5)


def engine_loop(engine):
    return Sound(lambda: running(engine), -18, loop=True)


def revved(engine, pitch):
    """The engine played at a changing `pitch`, one value a sample."""
    loop = running(engine)
    return np.interp(np.cumsum(pitch) / RATE, np.arange(len(loop)) / RATE, loop, period=LENGTH)


SOUNDS = {
    "engine/single": engine_loop(SINGLE),
    "engine/twin": engine_loop(TWIN),
    "engine/triple": engine_loop(TRIPLE),
    "engine/four": engine_loop(FOUR),
    "engine/v_four": engine_loop(V_FOUR),
    "engine/race_low_accel": engine_loop(RACE_LOW),
    "engine/race_low_decel": engine_loop(coasting(RACE_LOW)),
    "engine/race_high_accel": engine_loop(RACE_HIGH),
    "engine/race_high_decel": engine_loop(coasting(RACE_HIGH)),
    "engine/electric": Sound(electric_hum, -20, loop=True),
    "engine/car": Sound(lambda: on_tyres(CAR), -20, loop=True),
    "engine/truck": Sound(lambda: on_tyres(TRUCK), -20, loop=True),
}
