"""The rider's movements. Each is a function from its phase (0 to 1) to a posture."""

import math
from dataclasses import dataclass, replace

from kit import Clip, Vector, spline

from .body import HANGING_HAND
from .glove import WRIST
from .posing import ARM_LENGTH, Goal, Posture, solve, turn

SEATED_HIPS = Vector((0, 0.10, 0))  # above the saddle
BALL_OF_FOOT = Vector((0, -0.112, 0.07))  # from the ankle


def wave(phase, cycles=1):
    return math.sin(phase * cycles * math.tau)


def swell(phase):
    """From 0 up to 1 and back."""
    return math.sin(phase * math.pi) ** 2


def clip(name, seconds, movement, keys=9):
    phases = [i / (keys - 1) for i in range(keys)]
    return Clip(name, [phase * seconds for phase in phases], [solve(movement(phase)) for phase in phases])


# Standing

def _standing(hands, hips=(0, 0.955, 0), **angles):
    feet = [Goal((0.16, 0.10, z), (0.3, 0, 1), turn(y=14)) for z in (0.05, -0.04)]
    return Posture(hips, hands, feet, **angles)


def idle(phase):
    breath = wave(phase)
    on_hip = Goal((0.225, 1.05, 0.0), (1, 0, -0.5))
    hanging = Goal((0.28, 0.875 + 0.006 * breath, 0.05), (0.3, 0, -1))
    return _standing((on_hip, hanging), (0.012 * breath, 0.955, 0), spine_angles=(-2 + breath, 4, 0),
                     head_angles=(2, 10 * wave(phase + 0.2), 0))


def cheer(phase):
    pump = wave(phase)
    fist = Goal((0.38, 1.83 + 0.09 * pump, 0.08), (1, -0.5, 0))
    return _standing((fist, fist), (0, 0.935 + 0.025 * pump, 0), spine_angles=(-6 - 3 * pump, 0, 0),
                     head_angles=(-12, 0, 0))


def defeat(phase):
    hanging = Goal((0.22, 0.84, 0.16), (0.3, 0, -1))
    return _standing((hanging, hanging), (0, 0.945, -0.03), spine_angles=(20 + wave(phase), 0, 0),
                     head_angles=(28, 16 * wave(phase), 0))


# Height and distance of the hips, their pitch and roll, and how far the limbs are flung out.
TUMBLE = spline([(0.92, -0.2, 30, 0, 0.1), (1.55, 0.9, 95, 8, 0.9), (1.6, 2.0, 175, 15, 1.0), (0.95, 3.0, 235, 8, 0.5),
                 (0.2, 3.8, 268, 0, 0.3), (0.32, 4.4, 280, 0, 0.6), (0.16, 4.8, 270, 0, 0.9), (0.15, 5.0, 270, 0, 1.0),
                 (0.15, 5.0, 270, 0, 1.0)], 3)


def crash(phase):
    height, distance, pitch, roll, flung = TUMBLE[round(phase * (len(TUMBLE) - 1))]
    hips, attitude = Vector((0, height, distance)), turn(pitch, 0, 0)

    def limb(curled, spread, bend_toward):
        return Goal(hips + attitude @ Vector(curled).lerp(spread, flung), attitude @ Vector(bend_toward))

    hands = [limb((0.3, 0.4, 0.45), spread, (1, -1, -0.2)) for spread in ((0.55, 0.8, -0.06), (0.66, 0.25, -0.06))]
    feet = [limb((0.22, -0.5, 0.15), spread, (0.4, 0, 1)) for spread in ((0.32, -0.83, -0.04), (0.2, -0.68, -0.02))]
    return Posture(hips, hands, feet, (pitch, 0, roll), (25 * (1 - flung), 0, 0), (10 * (1 - flung), 35 * phase, 0))


def standing_clips():
    return [clip("idle", 4.0, idle, 13), clip("cheer", 0.7, cheer), clip("defeat", 2.4, defeat)]


def crash_clip():
    return clip("crash", 1.6, crash, len(TUMBLE))


# Seated

@dataclass(frozen=True)
class Saddle:
    """How a bike is sat on, in the bike's space. The grip and the peg are the right-hand ones."""

    seat: tuple
    grip: tuple
    peg: tuple
    grip_angles: tuple = (0, 14, -4)
    foot_pitch: float = 18.0  # degrees, toes down

    def wrist(self):
        """The position and rotation of the hand that holds the grip."""
        attitude = turn(*self.grip_angles)
        return Vector(self.grip) + attitude @ WRIST, attitude @ HANGING_HAND.to_quaternion().inverted()

    def ankle(self):
        attitude = turn(self.foot_pitch, 8)
        return Vector(self.peg) - attitude @ BALL_OF_FOOT, attitude

    def leaning(self, degrees, look_down=0.0):
        """Hands on the grips and feet on the pegs, with the seat as the origin."""
        (wrist, hand_turn), (ankle, foot_turn) = self.wrist(), self.ankle()
        hand = Goal(wrist - Vector(self.seat), (0.8, -0.7, -0.4), hand_turn)
        foot = Goal(ankle - Vector(self.seat), (0.42, 0.4, 1), foot_turn)
        return Posture(SEATED_HIPS, (hand, hand), (foot, foot), (degrees * 0.55, 0, 0), (degrees * 0.45, 0, 0),
                       (look_down - degrees * 0.85, 0, 0))

    def easy_lean(self):
        """The least lean at which the grips are reached with the elbows a little bent."""
        def stretch(posture):
            return (posture.shoulder(1) - posture.hands[1].position).length / ARM_LENGTH

        return next(degrees for degrees in range(0, 80) if stretch(self.leaning(degrees)) < 0.86)


def seated_clips(saddle, bike):
    lean = saddle.easy_lean()

    def ride(phase):
        return saddle.leaning(lean + 1 + wave(phase))

    def tuck(phase):
        return saddle.leaning(min(lean + 24, 68) + 0.6 * wave(phase))

    def wait(phase, extra_lean=0, look_down=0):
        posture = saddle.leaning(lean + extra_lean + wave(phase), look_down)
        grounded = Goal((0.31, 0.135 - saddle.seat[1], 0.06), (0.4, 0, 1), turn(14, 12))
        return replace(posture, feet=(grounded, posture.feet[1]))

    def shift(phase):
        posture = saddle.leaning(min(lean + 24, 68) - 9 * swell(phase))
        toe_up = replace(posture.feet[0], rotation=turn(saddle.foot_pitch - 28 * swell(phase), 8))
        return replace(posture, feet=(toe_up, posture.feet[1]))

    def look(phase):
        posture = saddle.leaning(lean + 3)
        return replace(posture, head_angles=(posture.head_angles[0] * (1 - swell(phase)), -65 * swell(phase), 0))

    def slump(phase):
        posture = wait(phase, extra_lean=12, look_down=45)
        return replace(posture, head_angles=(posture.head_angles[0], 18 * wave(phase), 0))

    def raised(posture, offset):
        return Goal(posture.shoulder(1) + Vector(offset), (1, -0.6, -0.1))

    def punch_the_air(phase):
        posture = wait(phase)
        return replace(posture, hands=(raised(posture, (0.12, 0.40 + 0.11 * wave(phase), 0.12)), posture.hands[1]))

    def sitting_up(offset):
        posture = replace(wait(0), hips_angles=(0, 0, 0), spine_angles=(-6, 0, 0), head_angles=(-10, 0, 0))
        return replace(posture, hands=(raised(posture, offset),) * 2)

    def both_fists(phase):
        return sitting_up((0.18, 0.40 + 0.09 * wave(phase), 0.06))

    def arms_wide(phase):
        return sitting_up((0.48, 0.18 + 0.09 * wave(phase), 0.04))

    movements = [("wait", 3.0, wait, 5), ("ride", 1.6, ride, 5), ("tuck", 0.5, tuck, 5), ("shift", 0.4, shift, 5),
                 ("look", 1.4, look, 9), ("slump", 2.0, slump, 9), ("joy1_", 0.6, punch_the_air, 7),
                 ("joy2_", 0.7, both_fists, 7), ("joy3_", 1.4, arms_wide, 7)]
    return [clip(f"{name}{bike}", seconds, movement, keys) for name, seconds, movement, keys in movements]
