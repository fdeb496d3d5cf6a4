"""What stands beyond the wall, and hangs over the floor: a stadium in a city, a canyon at dusk, a field of crystals."""

import math
import random

from kit import Vector, box, grid, lathe, merge, mix, polygon, rgb, rod, shade, sphere, text, torus, tube

from .layout import grown, rectangle_outline, round_outline, sides
from .light import GLOW, SOLID, band, faceted, floor_line, halo, lifted
from .textures import specks_material, wire_material

WHITE = "#ffffff"


def _around(mesh, distance, heading, height=0.0):
    """Moves a mesh that is seen along +z out from the middle of the arena."""
    return mesh.move(y=height, z=distance).rotate(y=heading)


def _apron(layout):
    """The land outside the wall, out to the horizon."""
    look = layout.look
    return band(layout.outline, (700, 3.9, look.ground), (4, 3.9, look.ground), SOLID)


def _searchlight(foot, lean, heading, color, length=260):
    beam = lathe([(0.8, 0), (11, length)], 5, caps=False)
    return beam.paint(lambda point: rgb(color, 0.2 * (1 - point.y / length)), GLOW).rotate(lean, heading).move(*foot)


# The stadium

def _stands(layout):
    look, loop = layout.look, layout.outline
    crowd = specks_material("arenaCrowd", "#0c1238", [look.trim, "#ff6ad0", "#ffe08a", WHITE, look.neon], (24, 12), 0.7,
                            (0.45, 0.45))
    parts = []
    for near, foot in ((8, 4), (32, 18)):
        parts += [band(loop, (near, foot, WHITE), (near + 22, foot + 11, "#a0a8d0"), crowd, tile=26),
                  band(loop, (near + 22, foot + 11, look.ground), (near + 22, foot + 13, look.ground), SOLID),
                  band(loop, (near + 22, foot + 13, look.neon), (near + 22, foot + 14, look.trim), SOLID)]
    return merge(parts).flipped()


def _mast(look):
    lamps = merge(polygon([(x - 1.3, y - 1.1, -1.2), (x + 1.3, y - 1.1, -1.2), (x + 1.3, y + 1.1, -1.2),
                           (x - 1.3, y + 1.1, -1.2)], (0, 0, -1)) for x in (-5.1, -1.7, 1.7, 5.1) for y in (52.5, 55.5))
    frame = box((2.4, 52, 2.4), (0, 26, 0), taper=(0.5, 0.5)) + box((15, 7.5, 2), (0, 54, 0))
    flare = halo(round_outline((0, 0), 0.5, 12), 20, look.trim, 0.5).rotate(x=-90).move(0, 54, -3)
    return faceted(frame, "#22306c") + lamps.paint(WHITE, SOLID) + flare


def _screen(look, words):
    frame = box((62, 17, 1), (0, 0, 1.2)).paint(look.neon, SOLID) + box((60, 15, 1)).paint("#0a1250", SOLID)
    legs = box((1.6, 12, 1.6), (22, -14, 2)).both_sides().paint(look.ground, SOLID)
    return frame + legs + text(words, 7.5, detail=1).move(z=-1.2).paint(look.trim, SOLID)


def _tower(chance, windows, look):
    width, height = chance.uniform(26, 46), chance.uniform(70, 175)
    loop = rectangle_outline((0, 0), width, width, chance.uniform(0, 90))
    across, down = chance.random(), chance.random()
    shaft = band(loop, (0, 0, WHITE), (0, height, WHITE), windows).shade(lambda _, face: 0.7 + 0.3 * face.normal.x)
    shaft = shaft.uv(lambda point: (across + (point.x + point.z) / 60, down + point.y / 90))
    crown = chance.choice([look.neon, look.trim, "#ff5ac8"])
    tower = shaft + band(loop, (0.3, height, crown), (0.3, height + 2.2, crown), SOLID)
    if chance.random() < 0.4:
        tower += lathe([(width * 0.3, height), (1, height + 14), (0.3, height + 42)], 4, caps=False).paint("#18246c", SOLID)
    return tower


def stadium(layout):
    look = layout.look
    chance = random.Random(1)
    windows = specks_material("arenaWindows", "#0a1240", [look.trim, look.neon, "#ffe6a8"], (12, 16), 0.45, (0.6, 0.35))
    parts = [_apron(layout), _stands(layout)]
    parts += [_around(_mast(look), 224, 22.5 + 45 * index) for index in range(8)]
    parts += [_around(_screen(look, "PELLION"), 206, 90 * index, 43) for index in range(4)]
    parts += [_around(_tower(chance, windows, look), chance.uniform(330, 520), index * 6 + chance.uniform(-2, 2))
              for index in range(60)]
    parts += [_around(_searchlight((0, 0, 0), chance.uniform(12, 28), chance.uniform(0, 360), look.trim), 290, 60 * index + 10)
              for index in range(6)]

    centre = round_outline((0, 0), 20, 32)
    emblem = text("P", 17, detail=3).rotate(x=90).move(y=0.05).paint(rgb(look.trim, 0.4), GLOW)
    return merge(parts) + floor_line(centre, 1.2, look.trim, 0.7) + halo(centre, -9, look.neon, 0.4) + emblem


# The canyon

def _ridges(layout):
    """Rings of wire-edged mountains that part where the sun sets."""
    chance = random.Random(2)
    wire = wire_material(layout)
    count = 56
    rows = []
    for ring, (radius, lowest, highest) in enumerate([(205, 3, 4), (250, 8, 26), (310, 22, 62), (390, 45, 125)]):
        row = []
        for index in range(count):
            heading = (index + ring / 2) * 360 / count
            gap = min(1.0, 0.12 + (min(abs(heading - 7), abs(heading - 367)) / 30) ** 2)
            reach = radius * chance.uniform(0.96, 1.04)
            height = 3 + (chance.uniform(lowest, highest) - 3) * gap
            row.append((reach * math.sin(math.radians(heading)), height, reach * math.cos(math.radians(heading))))
        rows.append(row + row[:1])

    facets = [polygon(corners, (0, 1, 0), [(0.01, 0.01), (0.98, 0.01), (0.01, 0.98)])
              for near, far in zip(rows, rows[1:]) for i in range(count)
              for corners in ([near[i], near[i + 1], far[i]], [far[i], near[i + 1], far[i + 1]])]
    return faceted(merge(facets), WHITE, wire, darkest=0.4)


def _obelisk(look, height):
    loop = rectangle_outline((0, 0), 7, 7, 45)
    shaft = band(loop, (0, 0, mix(look.ground, look.neon, 0.25)), (-1.6, height, look.ground), SOLID)
    tip = lathe([(0, height + 2), (3, height + 6), (0, height + 13)], 4, caps=False)
    return shaft.shade(lambda _, face: 0.65 + 0.35 * face.normal.x) + faceted(tip, look.disc, darkest=0.55)


def _gateway(look, size):
    """A triangle of light, standing on the ground."""
    corners = [(-size * 0.6, 0, 0), (0, size, 0), (size * 0.6, 0, 0)]
    beams = [merge(rod(a, b, radius, 4, caps=False) for a, b in zip(corners, corners[1:])) for radius in (1, 2.8)]
    return beams[0].paint(look.trim, SOLID) + beams[1].paint(rgb(look.neon, 0.25), GLOW)


def canyon(layout):
    look = layout.look
    parts = [_apron(layout), _ridges(layout)]
    for start, end in sides(grown(layout.outline, 12)):
        steps = max(1, round((end - start).length / 55))
        parts += [_obelisk(look, 30 if step == 0 else 18).move(*lifted(start.lerp(end, step / steps), 0))
                  for step in range(steps)]
    parts += [_around(_gateway(look, 72), distance, heading)
              for heading in (90, 180, 270) for distance in (178, 204, 230)]
    hoops = merge(torus(radius, 0.4, at=(0, height, 0), sides=24, ring_sides=3)
                  for radius, height in ((20, 17), (14, 22), (8, 27)))
    return merge(parts) + hoops.paint(look.disc, SOLID)


# The crystal field

def _crystal(radius, height, foot_color, tip_color):
    shape = lathe([(0, -height * 0.35), (radius, 0), (radius * 0.8, height * 0.7), (0, height)], 5, caps=False)
    return faceted(shape, lambda point: mix(foot_color, tip_color, (max(point.y, 0) / height) ** 2), darkest=0.16)


def _planet():
    def banded(point):
        stripe = 0.5 + 0.5 * math.sin(point.y * 0.09) * math.cos(point.y * 0.031)
        day = max(0.03, min(1.0, 0.45 + (point.x * 0.8 + point.y * 0.6) / 130))
        return shade(mix("#6a48e0", "#e0b4ff", stripe), day ** 2)

    globe = sphere(120, sides=24, rings=16).paint(banded, SOLID)
    loop = round_outline((0, 0), 160, 40)
    rings = (band(loop, (0, 0, "#c8a0ff20"), (38, 0, "#c8a0ffa0"), GLOW)
             + band(loop, (46, 0, "#8ae0ff80"), (72, 0, "#8ae0ff00"), GLOW))
    return (globe + rings).rotate(x=-4, z=20)


def _aurora(look, start, span, distance):
    steps = 24
    rows = [[], [], []]
    for step in range(steps + 1):
        heading = math.radians(start + span * step / steps)
        foot = 135 + 30 * math.sin(step * 0.5 + start) + 9 * math.sin(step * 1.3)
        for row, rise in zip(rows, (0, 14, 110)):
            row.append((distance * math.sin(heading), foot + rise, distance * math.cos(heading)))
    strengths = {Vector(point).to_tuple(1): 0.5 * math.sin(math.pi * step / steps) * (0.8 + 0.2 * (-1) ** step)
                 for step, point in enumerate(rows[1])}
    return grid(rows).paint(lambda point: rgb(look.neon, strengths.get(point.to_tuple(1), 0)), GLOW)


def _rib(look):
    curve = [(0, 3, 0), (0, 20, 5), (0, 37, 1), (0, 50, -12)]
    lit = [(x, y, z - 1.8) for x, y, z in curve]
    return faceted(tube(curve, [3.2, 2.6, 1.8, 0.3], 4, caps=False), "#1a5860") + tube(
        lit, [1.6, 1.2, 0.8, 0.2], 3, caps=False).paint(look.trim, SOLID)


def crystal_field(layout):
    look = layout.look
    chance = random.Random(3)
    parts = [_apron(layout), _around(_planet(), 800, -24, 175), _aurora(look, 30, 130, 640), _aurora(look, 170, 135, 600)]
    parts += [_around(_rib(look), 160, 11.25 + 22.5 * index) for index in range(16)]
    for index in range(84):
        distance = chance.uniform(200, 400)
        height = chance.uniform(0.09, 0.26) * distance
        colors = chance.choice([("#0c4048", "#3cffd0"), ("#0c4048", "#3cffd0"), ("#241860", "#b088ff")])
        crystal = _crystal(height * 0.2, height, *colors).rotate(chance.uniform(0, 24), chance.uniform(0, 360))
        parts.append(_around(crystal, distance, index * 360 / 84))
    for pillar in layout.pillars:
        gem = _crystal(pillar.radius * 0.6, pillar.radius * 1.7, look.neon, look.trim)
        parts.append(gem.move(*lifted(pillar.at, pillar.height + pillar.radius * 0.9)))
    return merge(parts)
