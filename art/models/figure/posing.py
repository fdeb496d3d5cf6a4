"""Turns a posture (where the hips, hands and feet are) into the local rotation of every joint."""

import math
from dataclasses import dataclass

from mathutils import Matrix

from kit import Vector
from kit.mesh import rotation_matrix

from .body import ARM, HIPS, LEG, SIDES, WAIST

ARM_LENGTH = ARM[0].y - ARM[2].y


def turn(x=0.0, y=0.0, z=0.0):
    return rotation_matrix(x, y, z).to_quaternion()


@dataclass(frozen=True)
class Goal:
    """Where a wrist or ankle goes, given as for the RIGHT side: the left limb takes its mirror image."""

    position: tuple
    bend_toward: tuple  # the way the elbow or knee points
    rotation: object = None  # a quaternion; without one the hand or foot carries straight on

    def on_side(self, sign):
        def mirrored(vector):
            return Vector((vector[0] * sign, vector[1], vector[2]))

        rotation = self.rotation and self.rotation.copy()
        if rotation:
            rotation.y *= sign
            rotation.z *= sign
        return Goal(mirrored(self.position), mirrored(self.bend_toward), rotation)


@dataclass(frozen=True)
class Posture:
    hips: tuple
    hands: tuple  # left and right Goal
    feet: tuple
    hips_angles: tuple = (0, 0, 0)
    spine_angles: tuple = (0, 0, 0)  # from the hips
    head_angles: tuple = (0, 0, 0)  # from the spine

    def shoulder(self, sign):
        hips_turn = turn(*self.hips_angles)
        from_waist = Vector((ARM[0].x * sign, ARM[0].y - WAIST.y, 0))
        return Vector(self.hips) + hips_turn @ (WAIST - HIPS + turn(*self.spine_angles) @ from_waist)


def _bone(start, end, hinge):
    up = (start - end).normalized()
    return Matrix((hinge, up, hinge.cross(up))).transposed().to_quaternion()


def _reach(start, goal, joints, parent_turn, bends_forward):
    """The local rotations of a limb's three bones."""
    upper, lower = joints[0].y - joints[1].y, joints[1].y - joints[2].y
    direction = (goal.position - start).normalized()
    distance = min((goal.position - start).length, (upper + lower) * 0.999)
    along = (upper ** 2 - lower ** 2 + distance ** 2) / (2 * distance)
    outward = (goal.bend_toward - goal.bend_toward.project(direction)).normalized()
    middle = start + direction * along + outward * math.sqrt(upper ** 2 - along ** 2)
    hinge = outward.cross(direction) * (1 if bends_forward else -1)
    first, second = _bone(start, middle, hinge), _bone(middle, start + direction * distance, hinge)
    return [parent_turn.inverted() @ first, first.inverted() @ second, second.inverted() @ (goal.rotation or second)]


def solve(posture):
    """A pose as the kit's clips hold it: for each node's name, its local position (or None) and rotation."""
    hips_turn, spine_turn = turn(*posture.hips_angles), turn(*posture.spine_angles)
    rotations = {"spine": spine_turn, "head": turn(*posture.head_angles)}
    for (side, sign), hand, foot in zip(SIDES.items(), posture.hands, posture.feet):
        arm = _reach(posture.shoulder(sign), hand.on_side(sign), ARM, hips_turn @ spine_turn, bends_forward=False)
        hip = Vector(posture.hips) + hips_turn @ Vector((LEG[0].x * sign, LEG[0].y - HIPS.y, 0))
        leg = _reach(hip, foot.on_side(sign), LEG, hips_turn, bends_forward=True)
        bones = ["UpperArm", "LowerArm", "Hand", "UpperLeg", "LowerLeg", "Foot"]
        rotations.update(zip((side + bone for bone in bones), arm + leg))
    pose = {name: (None, rotation) for name, rotation in rotations.items()}
    return {**pose, "hips": (Vector(posture.hips), hips_turn)}
