"""The arena's announcer, the riders' taunts and the police radio, spoken by espeak-ng."""

import subprocess

import numpy as np

from synth import RATE, Sound, gate, highpass, hiss, hump, lowpass, mix, overdrive, reverb, shaped, sine, unit

ANNOUNCER = {
    "player_dead": "You crashed!",
    "ai_dead": "Rival down!",
    "player_caught_flag": "You have the flag!",
    "ai_caught_flag": "The enemy has the flag!",
    "player_scored": "You score!",
    "ai_scored": "The enemy scores!",
    "player_respawned": "Back in the game!",
    "level_reset": "New round!",
    "player_take_flag": "Flag taken!",
    "enemy_take_flag": "Flag stolen!",
    "player_won": "Victory! You win!",
    "enemy_won": "The enemy wins.",
    "first_blood": "First blood!",
    "double_kill": "Double kill!",
    "triple_kill": "Triple kill!",
    "mega_kill": "Mega kill!",
    "ultra_kill": "Ultra kill!",
    "rampage": "Rampage!",
    "ownage": "Total control!",
    "killing_spree": "Killing spree!",
    "dominating": "Dominating!",
    "unstoppable": "Unstoppable!",
    "wicked_sick": "Wicked!",
    "holy_smokes": "Holy smokes!",
}
PLAYER_TAUNTS = ["Too slow!", "Eat my light!", "Who is next?"]
ENEMY_TAUNTS = ["Got you!", "Watch the wall!", "Nice try!"]
POLICE_RADIO = [
    "All units, motorcycle heading north at high speed.",
    "Unit seven, in pursuit. Requesting backup.",
    "Dispatch, traffic is heavy ahead. Proceed with caution.",
]


def spoken(text, voice, pitch, speed, size=1.0):
    """A `size` above 1 slows the recording down, which gives the speaker a bigger chest."""
    command = ["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed), "-z", "--stdout", text]
    recording = subprocess.run(command, check=True, capture_output=True).stdout
    command = ["sox", "-R", "-V1", "-t", "wav", "-", "-t", "f32", "-", "gain", "-6", "speed", str(1 / size), "rate",
               str(RATE), "pad", "0.01", "0.05"]
    converted = subprocess.run(command, input=recording, check=True, capture_output=True).stdout
    return np.frombuffer(converted, np.float32).astype(float)


def present(voice):
    """Lifts the consonants and evens out the level, so that the words carry over engines and music."""
    return overdrive(shaped(highpass(voice, 70), lambda f: 1 + 1.3 * hump(f, 3500, 0.9)), 2.2)


def announcer(text):
    voice = present(spoken(text, "en-us+m3", pitch=38, speed=160, size=1.12))
    machine = voice * sine(55, len(voice) / RATE)
    return reverb(mix((0, voice), (0.012, 0.25 * machine), (0.17, 0.13 * lowpass(voice, 2000))), 0.9, 0.35)


def taunt(text, voice, pitch):
    line = present(spoken(text, voice, pitch, speed=165))
    return reverb(mix((0, line), (0.005, 0.45 * line)), 0.4, 0.2)


def radio(text):
    voice = unit(overdrive(highpass(spoken(text, "en-us+m2", pitch=42, speed=180), 450), 5))
    length = len(voice) / RATE
    key_tone = 0.8 * sine(1450, 0.07) * gate(0.07)
    static = 0.1 * hiss(length + 0.2, 1800) * gate(length + 0.2)
    squelch = 0.7 * hiss(0.13, 2200) * gate(0.13)
    call = mix((0.01, key_tone), (0.05, static), (0.16, voice), (length + 0.2, squelch))
    return lowpass(highpass(call, 400), 2900)


def line(speak, loudness, *arguments):
    return Sound(lambda: speak(*arguments), loudness)


SOUNDS = {
    **{f"announcer/{name}": line(announcer, -14, text) for name, text in ANNOUNCER.items()},
    **{f"voice/player_taunt_{i}": line(taunt, -19, text, "en-us+m1", 55) for i, text in enumerate(PLAYER_TAUNTS)},
    **{f"voice/enemy_taunt_{i}": line(taunt, -19, text, "en+f3", 45) for i, text in enumerate(ENEMY_TAUNTS)},
    **{f"voice/police_radio_{i}": line(radio, -20, text) for i, text in enumerate(POLICE_RADIO)},
}
