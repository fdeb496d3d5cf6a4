"""Puts a design together as the node tree that the game expects of every bike."""

import math
from dataclasses import dataclass, field

from PIL import Image

from figure.clips import Saddle
from figure.glove import glove, sleeve
from figure.looks import SUIT
from figure.posing import turn
from kit import Material, Mesh, Node, Vector, png, rod
from kit.mesh import rotation_matrix

from .controls import grip_fittings, handlebar
from .dials import FIRST_GEAR, SPEED_ZERO, Dials, dial_material, instruments, needle
from .finishes import BLACK, PAINT
from .machinery import foot_pegs
from .wheels import Wheel

# The eye and the dials are placed from the grips, so that every cockpit fills the same part of the picture.
EYE_FROM_GRIP = Vector((0, 0.325, -0.62))
EYE_PITCH = 7.5  # degrees down
DASH_FROM_GRIP = Vector((0, 0.042, 0.15))
DASH_PITCH = 32  # degrees

NO_PATTERN = png(Image.new("RGB", (1, 1), "#ffffff"))  # until a skin takes its place


@dataclass(frozen=True)
class Chassis:
    front: Wheel
    rear: Wheel
    rake: float  # degrees
    fork_length: float
    saddle: Saddle

    @property
    def head(self):
        """The middle of the top yoke."""
        return self.on_fork(Vector((0, self.fork_length, 0)))

    def on_fork(self, upright):
        """Places a point or a mesh that was modelled as if the fork stood upright on the origin."""
        matrix = rotation_matrix(x=-self.rake)
        matrix.translation = self.front.axle
        return upright.transform(matrix) if isinstance(upright, Mesh) else matrix @ upright


@dataclass
class Design:
    chassis: Chassis
    paint: str
    dials: Dials
    wheels: list  # the front and rear meshes, centred on the origin
    body: Mesh
    back_body: Mesh
    steered: Mesh
    bar_finish: tuple
    head_lamp: tuple
    tail_lamp: tuple
    exhaust_tip: tuple
    clip_ons: bool = False
    faired: bool = False  # the dials stay with the body when the bars turn
    extras: dict = field(default_factory=dict)  # more nodes, by name


def _degrees(rotation):
    return [math.degrees(angle) for angle in rotation.to_euler("ZXY")]


def _sides(position, angles):
    """A right-hand placement and its mirror image, with each one's name and x scale."""
    x, y, z = position
    return [("right", 1, position, angles), ("left", -1, (-x, y, z), (angles[0], -angles[1], -angles[2]))]


def _at_grip(mesh, saddle):
    return mesh.rotate(*saddle.grip_angles).move(*saddle.grip)


def _add_cockpit_arms(steering, saddle):
    forearm = sleeve().rotate(x=-7, y=-4).move(*saddle.wrist()[0]).both_sides()
    arms = steering.add("cockpitArms", forearm.paint(material=SUIT), steering.matrix.translation)
    hand = _at_grip(glove(close_up=True).occlude(0.03, 0.55), saddle).paint(material=SUIT)
    for side, sign, position, angles in _sides(saddle.grip, saddle.grip_angles):
        grip = arms.add(side + "Grip", None, position, angles)
        grip.add(side + "Hand", hand.scale(sign, 1, 1), position, angles)


def _add_dash(parent, centre, dials, material):
    angles = (DASH_PITCH, 0, 0)

    def add(node, name, mesh, x, y, z=0.0):
        pivot = centre + turn(*angles) @ Vector((x, y, z))
        return node.add(name, mesh and mesh.rotate(*angles).move(*centre), pivot, angles)

    cluster = dials.cluster
    dash = add(parent, "dash", instruments(dials, material), 0, 0)
    add(dash, "speedNeedle", needle(cluster.speed, SPEED_ZERO, material), *cluster.speed[:2])
    add(dash, "gearNeedle", needle(cluster.gear, FIRST_GEAR, material), *cluster.gear[:2])
    add(dash, "speedText", None, cluster.display[0], cluster.display[1] + 0.019, -0.008)
    add(dash, "gearText", None, cluster.display[0], cluster.display[1] - 0.02, -0.008)


def _add_limb_targets(root, steering, saddle):
    for parent, limb, (position, rotation) in ((steering, "Hand", saddle.wrist()), (root, "Foot", saddle.ankle())):
        for side, _, pivot, angles in _sides(position, _degrees(rotation)):
            parent.add(f"{side}{limb}Target", None, pivot, angles)


def assemble(index, design):
    chassis, saddle = design.chassis, design.chassis.saddle
    between_grips = Vector((0, *saddle.grip[1:]))
    dash_centre = between_grips + DASH_FROM_GRIP
    bar_end = Vector(saddle.grip) + turn(*saddle.grip_angles) @ Vector((-0.11, 0, 0))
    dash_bracket = rod(chassis.head + Vector((0.04, -0.02, 0.02)), dash_centre + Vector((0.04, -0.03, 0.02)), 0.012)
    steered = (design.steered + handlebar(chassis.head, bar_end, design.bar_finish, design.clip_ons)
               + _at_grip(grip_fittings(True), saddle) + _at_grip(grip_fittings(False), saddle).mirrored())
    if not design.faired:
        steered += dash_bracket.both_sides().paint(*BLACK)
    body = design.body + foot_pegs(saddle.peg)
    front_wheel, rear_wheel = design.wheels[0].move(*chassis.front.axle), design.wheels[1].move(*chassis.rear.axle)

    paint = Material(f"bikePaint{index}", design.paint, metallic=0.15, roughness=0.22, texture=NO_PATTERN)
    everything = body + design.back_body + steered + front_wheel + rear_wheel

    def finished(mesh):
        """Shaded, painted, and mapped slantwise so that a skin's pattern shows from above and from the sides."""
        mesh = mesh.occlude(0.14, 0.6, everything).paint(material=paint, where=lambda face: face.material == PAINT)
        return mesh.uv(lambda point: (0.5 + point.z * 0.42, 0.62 - (point.y - abs(point.x)) * 0.42))

    root = Node(f"bike{index}")
    root.add("body", finished(body))
    root.add("backBody", finished(design.back_body))
    root.add("rearWheel", rear_wheel, chassis.rear.axle)
    raked = (-chassis.rake, 0, 0)
    axis = root.add("steeringAxis", None, chassis.head, raked)
    steering = axis.add("steering", finished(steered), chassis.head, raked)
    steering.add("frontWheel", front_wheel, chassis.front.axle, raked)
    _add_cockpit_arms(steering, saddle)
    _add_dash(root if design.faired else steering, dash_centre, design.dials,
              dial_material(f"bikeDials{index}", design.dials))
    _add_limb_targets(root, steering, saddle)
    root.add("eye", None, between_grips + EYE_FROM_GRIP, (EYE_PITCH, 0, 0))
    for name, position in (("riderMount", saddle.seat), ("headLamp", design.head_lamp), ("tailLamp", design.tail_lamp),
                           ("exhaustTip", design.exhaust_tip)):
        root.add(name, None, position)
    for name, mesh in design.extras.items():
        root.add(name, mesh)
    return root
