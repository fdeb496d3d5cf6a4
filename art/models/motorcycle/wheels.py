"""Wheels, centred on the origin, and their mudguards."""

from dataclasses import dataclass

from kit import Vector, arc, box, cylinder, lathe, loft, merge, rod, tube
from kit.mesh import rotation_matrix

from .finishes import ALLOY, BLACK, CHROME, GUNMETAL, RUBBER

SIDES = 26


@dataclass(frozen=True)
class Wheel:
    z: float
    radius: float = 0.31
    width: float = 0.125
    sidewall: float = 0.085

    @property
    def axle(self):
        return Vector((0, self.radius, self.z))


def around_axle(mesh, count):
    return merge(mesh.rotate(x=360 * i / count) for i in range(count))


def wire_spokes(rim_radius, _finish):
    crossing = [rod((side * 0.035, 0.03, side * 0.045), (0, rim_radius, 0), 0.004, 3, caps=False).rotate(x=side * 7)
                for side in (-1, 1)]
    return around_axle(merge(crossing), 12).paint(*CHROME)


def star_spokes(rim_radius, finish):
    return around_axle(tube([(0, 0.03, 0), (0, rim_radius, 0.03)], [0.026, 0.013], 5, caps=False), 5).paint(*finish)


def forked_spokes(rim_radius, finish):
    prongs = [tube([(0, 0.03, 0), (0, rim_radius, side * 0.04)], [0.015, 0.008], 4, caps=False) for side in (-1, 1)]
    return around_axle(merge(prongs), 6).paint(*finish)


def ring(outer, inner, x, sides=20):
    """A flat washer that shows from both sides."""
    return lathe([(inner, x - 0.003), (outer, x - 0.003), (outer, x + 0.003), (inner, x + 0.003)], sides, "x",
                 caps=False, smooth=30)


def wheel_mesh(wheel, spokes, finish, disc_radius, rim_line=None, knobbly=False):
    half, rim = wheel.width / 2, wheel.radius - wheel.sidewall
    shoulder = [(rim, half * 0.72), (rim + wheel.sidewall * 0.5, half), (wheel.radius - 0.012, half * 0.62)]
    profile = [(radius, -x) for radius, x in shoulder] + [(wheel.radius, 0)] + shoulder[::-1]
    bed = [(rim + 0.002, -half * 0.76), (rim - 0.018, -half * 0.62), (rim - 0.028, 0), (rim - 0.018, half * 0.62),
           (rim + 0.002, half * 0.76)]
    rim_mesh = lathe(bed, SIDES, "x", caps=False).flipped().paint(*finish)
    if rim_line:
        rim_mesh = rim_mesh.paint(*rim_line, where=lambda face: abs(face.centre.x) > half * 0.6)
    parts = [lathe(profile, SIDES, "x", caps=False, smooth=70).paint(*RUBBER), rim_mesh, spokes(rim - 0.015, finish),
             cylinder(0.048, 0.11, "x", sides=10).paint(*GUNMETAL),
             ring(disc_radius, disc_radius - 0.04, 0.055, 16).paint(*ALLOY),
             around_axle(rod((0.055, 0.02, 0), (0.055, disc_radius - 0.03, 0.02), 0.009, 3, False), 6).paint(*BLACK)]
    if knobbly:
        knob = box((half * 0.8, 0.024, 0.045)).keep(lambda face: face.normal.y > -0.5)
        pair = [knob.rotate(z=-side * 28).move(side * half * 0.56, wheel.radius - 0.012).rotate(x=side * 5)
                for side in (-1, 1)]
        parts.append(around_axle(merge(pair), 18).paint(*RUBBER))
    return merge(parts)


def mudguard(wheel, start, end, gap=0.03, depth=0.045, steps=8):
    """An arch over the wheel between two angles: 0 degrees is straight above the axle and 90 ahead of it."""
    rings = []
    for i in range(steps + 1):
        taper = 0.62 if i in (0, steps) else 1.0
        section = [Vector((x * (wheel.width / 2 + 0.018) * taper, wheel.radius + gap + (y - 1) * depth * taper, 0))
                   for x, y in arc(1.0, 0, 180, 6)]
        swing = rotation_matrix(x=start + (end - start) * i / steps)
        rings.append([swing @ point + wheel.axle for point in section])
    return loft(rings)
