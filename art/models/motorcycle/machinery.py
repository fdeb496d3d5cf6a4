"""Engines, frames, suspension, exhausts and lamps. Paired parts are modelled on the right and mirrored."""

from kit import Vector, box, cylinder, decal, extrude, lathe, merge, rectangle, rod, sphere, spline, tube

from .finishes import (ALLOY, AMBER, BLACK, CHROME, GOLD, GRAPHITE, GUNMETAL, HEAD_LIGHT, RUBBER, TAIL_LIGHT)
from .wheels import ring

SWINGARM_PIVOT = Vector((0.125, 0.39, -0.22))


def pipe(points, radius, sides=7):
    return tube(spline(points, 3), radius, sides)


def plate(outline, x, thickness=0.03):
    """A bevelled panel on each side; the outline is (z, y)."""
    return extrude(outline, thickness, at=(x, 0, 0), bevel=min(0.012, thickness * 0.4)).both_sides()


def crankcase(width, finish=GUNMETAL, covers=ALLOY):
    outline = [(-0.21, 0.27), (-0.12, 0.20), (0.17, 0.20), (0.25, 0.30), (0.21, 0.45), (-0.19, 0.47)]
    caps = [lathe([(radius, 0), (radius * 0.92, 0.028), (radius * 0.6, 0.04)], 12, "x", (width / 2, y, z))
            for radius, y, z in ((0.095, 0.345, -0.06), (0.062, 0.32, 0.125))]
    return extrude(outline, width, bevel=0.025).paint(*finish) + merge(caps).both_sides().paint(*covers)


def finned_barrel(width, lean, z, head=ALLOY, fins=5):
    """An air-cooled cylinder that stands on the crankcase and leans forward by `lean` degrees."""
    parts = [box((width - 0.04, 0.24, 0.12), (0, 0.12, 0)).paint(*BLACK),
             box((width, 0.06, 0.16), (0, 0.245, 0), bevel=0.02).paint(*head)]
    parts += [box((width + 0.01, 0.013, 0.17), (0, 0.05 + 0.175 * i / fins, 0)).paint(*ALLOY) for i in range(fins)]
    return merge(parts).rotate(x=lean).move(0, 0.42, z)


def water_cooled_block(head):
    block = box((0.34, 0.22, 0.19), (0, 0.11, 0), bevel=0.02).paint(*GRAPHITE)
    cover = box((0.36, 0.055, 0.2), (0, 0.23, 0), bevel=0.018).paint(*head)
    radiator = box((0.36, 0.26, 0.04), (0, 0.6, 0.335), bevel=0.01).paint(*BLACK)
    return (block + cover).rotate(x=22).move(0, 0.42, 0.08) + radiator


def cradle_frame(head, seat_height, tail_z, finish):
    top = [head + Vector((0.02, -0.08, 0)), (0.08, seat_height - 0.05, 0.0), (0.115, seat_height - 0.08, -0.25),
           (0.105, seat_height - 0.06, tail_z)]
    loop = [head + Vector((0.02, -0.14, 0.04)), (0.08, 0.52, 0.33), (0.1, 0.24, 0.26), (0.11, 0.185, 0.0),
            (0.12, 0.24, -0.21), (0.12, 0.46, -0.24), (0.11, seat_height - 0.08, -0.17)]
    stay = rod(SWINGARM_PIVOT, (0.11, seat_height - 0.07, tail_z + 0.2), 0.014)
    airbox = box((0.19, 0.26, 0.26), (0, seat_height - 0.2, -0.2)).paint(*BLACK)
    return (pipe(top, 0.016, 6) + pipe(loop, 0.017, 6) + stay).both_sides().paint(*finish) + airbox


def swingarm(rear, finish, depth=0.03):
    """With the chain and its sprocket, on the left."""
    x = rear.width / 2 + 0.035
    outline = [(SWINGARM_PIVOT.z + 0.03, SWINGARM_PIVOT.y - depth), (SWINGARM_PIVOT.z, SWINGARM_PIVOT.y + depth * 1.3),
               (SWINGARM_PIVOT.z - 0.16, SWINGARM_PIVOT.y + depth * 1.3 - 0.02), (rear.z - 0.05, rear.radius + 0.022),
               (rear.z - 0.05, rear.radius - 0.026)]
    chain = merge(rod((0.024 - x, rear.radius + side * 0.1, rear.z), (0.024 - x, 0.37 + side * 0.04, -0.15), 0.008, 4)
                  for side in (-1, 1))
    sprocket = ring(0.105, 0.04, 0.024 - x, 14).move(*rear.axle)
    axle = cylinder(0.02, 2 * x + 0.05, "x", rear.axle, 6)
    return plate(outline, x).paint(*finish) + (chain + sprocket).paint(*GOLD) + axle.paint(*CHROME)


def shock(bottom, top, spring):
    bottom, top = Vector(bottom), Vector(top)
    coils = tube([bottom.lerp(top, 0.2 + 0.05 * i) for i in range(13)], [0.018 + 0.012 * (i % 2) for i in range(13)], 7)
    return rod(bottom, top, 0.013).paint(*CHROME) + coils.smooth(55).paint(*spring)


def silencer(start, tip, radius, finish, flare=1.0, cap=GUNMETAL):
    start, tip = Vector(start), Vector(tip)

    def section(*stations):
        return tube([start.lerp(tip, along) for along, _ in stations], [size for _, size in stations], 10).smooth(45)

    can = section((0, 0.024), (0.16, radius / flare), (0.88, radius))
    end = section((0.88, radius * 1.03), (0.93, radius * 1.03), (1, radius * 0.66))
    return can.paint(*finish) + end.paint(*cap) + section((0.99, radius * 0.5), (1.004, radius * 0.5)).paint(*RUBBER)


def foot_pegs(peg):
    on_frame = (0.1, peg[1] + 0.03, min(0.26, max(-0.24, peg[2])))
    bracket = rod(on_frame, (peg[0] - 0.05, peg[1], peg[2]), 0.016, 5).paint(*ALLOY)
    return (cylinder(0.014, 0.11, "x", peg, 6).paint(*RUBBER) + bracket).both_sides()


def round_lamp(at, radius, shell):
    bowl = lathe([(0.02, -0.12), (radius * 0.72, -0.09), (radius, -0.03), (radius, 0)], 14, "z").paint(*shell)
    bezel = lathe([(radius * 1.05, -0.008), (radius * 1.05, 0.012), (radius * 0.88, 0.018)], 14, "z").paint(*CHROME)
    lens = lathe([(radius * 0.88, 0.018), (radius * 0.55, 0.034), (0, 0.04)], 14, "z", caps=False).paint(*HEAD_LIGHT)
    bracket = rod((radius * 0.8, 0, -0.04), (0.09, -0.01, -0.19), 0.012, 4).both_sides().paint(*BLACK)
    return merge([bowl, bezel, lens, bracket]).move(*at)


def indicators(x, y, z):
    stalk = rod((0.03, y, z), (x, y, z), 0.007, 4, caps=False).paint(*BLACK)
    return (stalk + sphere((0.028, 0.017, 0.019), (x, y, z), 6, 4).paint(*AMBER)).both_sides()


def tail_cluster(y, z):
    """A stop lamp with indicators beside it and a number plate below."""
    lamp = box((0.12, 0.04, 0.05), (0, y, z), bevel=0.012).paint(*TAIL_LIGHT)
    hanger = box((0.14, 0.1, 0.012))
    face = decal(hanger, rectangle(-0.06, 0.06, -0.04, 0.04), "back", 0.002)
    number_plate = hanger.paint(*BLACK) + face.paint(*ALLOY)
    return lamp + number_plate.rotate(x=25).move(0, y - 0.075, z - 0.02) + indicators(0.125, y - 0.03, z + 0.01)
