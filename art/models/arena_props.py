"""The flag, the goal, the portal, the power-ups, the shield and the guide arrow. All stand on y = 0."""

import math

from coliseum.layout import round_outline
from coliseum.light import GLOW, SOLID, curtain, faceted, floor_line, halo
from kit import Node, cylinder, export, extrude, grid, lathe, merge, rgb, sphere, torus

GOLD = "#ffc81e"
GREEN = "#3cff6a"
MAGENTA = "#ff2a8c"
BLUE = "#4ab4ff"
RED = "#ff3c5a"
WHITE = "#ffffff"


def circle(radius, count=24):
    return round_outline((0, 0), radius, count)


def pad(radius, color):
    """A ring on the floor, as wide as what it marks."""
    return (floor_line(circle(radius), 0.4, color, 1) + halo(circle(radius), -radius * 0.7, color, 0.45)
            + curtain(circle(radius), 0, 1.2, color, 0.4)).move(y=0.03)


def beacon(color):
    """Seen from across the arena, and thin enough at the foot to ride through."""
    beam = lathe([(0.3, 6), (0.9, 12), (1.6, 80)], 8, caps=False)
    return beam.paint(lambda point: rgb(color, 0.55 if point.y == 12 else 0), GLOW)


def banner():
    """A chequered pennant, 5 tall, that flies toward -z."""
    columns, rows = 8, 4
    cloth = grid([[(0.22 * math.sin(column * 0.9) * column / columns, 4.9 - row * 0.45 - column * 0.02, -column * 0.36)
                   for column in range(columns + 1)] for row in range(rows + 1)])
    for index, face in enumerate(cloth.faces):
        is_dark = (index % columns // 2 + index // columns // 2) % 2
        cloth.faces[index] = face._replace(colors=(rgb("#ff8a10" if is_dark else "#fff0a0"),) * 4, material=SOLID)
    pole = cylinder(0.07, 5, at=(0, 2.5, 0), sides=6).paint(WHITE, SOLID)
    return cloth + cloth.flipped() + pole + faceted(sphere(0.2, (0, 5.1, 0), 6, 4), GOLD, darkest=0.6)


def flag():
    root = Node("flag", pad(4, GOLD) + beacon(GOLD))
    root.add("banner", banner())
    return root


def goal():
    root = Node("goal", pad(5, GREEN) + curtain(circle(5), 0, 8, GREEN, 0.2) + beacon(GREEN))
    pointer = extrude([(0, 0), (1.1, 1.1), (1.1, 1.8), (0, 0.7), (-1.1, 1.8), (-1.1, 1.1)], 0.2, "z")
    pointers = merge(pointer.move(y=4.6, z=5).rotate(y=60 * index) for index in range(6))
    hoop = torus(5, 0.14, at=(0, 6.9, 0), sides=24, ring_sides=4)
    root.add("crown", faceted(pointers, GREEN, darkest=0.6) + hoop.paint("#d0ffdc", SOLID))
    return root


def portal():
    """Its middle is 5.072 up; the column under it is what a bike hits."""
    middle = (0, 5.072, 0)
    core = sphere(1.5, middle, 12, 8).paint("#14001c", SOLID) + sphere(1.9, middle, 12, 8).paint(rgb(MAGENTA, 0.3), GLOW)
    funnel = lathe([(2, 0), (1.1, 0.9), (0.6, 2.2), (0.9, 3.9)], 12, caps=False)
    root = Node("portal", core + funnel.paint(lambda point: "#14001c" if point.y else MAGENTA, SOLID) + pad(2.2, MAGENTA))

    holo = root.add("holo", curtain(circle(2.1, 12), 0, 11, MAGENTA, 0.6) + halo(circle(2.2), 4, MAGENTA, 0.5))
    spikes = merge(lathe([(0.35, 3.3), (0, 4.5)], 4, "z", caps=False).rotate(y=45 * index) for index in range(8))
    wheel = torus(3.3, 0.16, sides=20, ring_sides=4).paint("#ffb0dc", SOLID) + faceted(spikes, MAGENTA, darkest=0.6)
    holo.add("rings", (wheel.rotate(x=62) + wheel.scale(0.72).rotate(x=-50)).move(*middle), middle)
    return root


def powerup(name, outline, color):
    """Every power-up stands in the same blue light, so that none is taken for a portal."""
    root = Node(name, pad(2.6, BLUE) + curtain(circle(0.9, 8), 0, 14, BLUE, 0.18))
    emblem = faceted(extrude(outline, 0.45, "z", bevel=0.12), color, darkest=0.5)
    inlay = extrude([(x * 0.5, y * 0.5) for x, y in outline], 0.52, "z").paint(WHITE, SOLID)
    root.add("item", (emblem + inlay).move(y=2.2))
    return root


def heart_outline():
    turns = (2 * math.pi * step / 24 for step in range(24))
    return [(1.2 * math.sin(turn) ** 3,
             0.075 * (13 * math.cos(turn) - 5 * math.cos(2 * turn) - 2 * math.cos(3 * turn) - math.cos(4 * turn)) + 0.15)
            for turn in turns]


def shield_outline():
    half = [(0.5, 0.95), (1, 0.9), (1, 0.1), (0.65, -0.7)]
    return [(0, 1.25), *half, (0, -1.25), *((-x, y) for x, y in reversed(half))]


def bubble():
    shell = sphere((1.25, 1.25, 2.1), (0, 0.75, 0), 14, 8).paint(lambda point: rgb(BLUE, 0.22 - point.y * 0.07), GLOW)
    hoops = merge(torus(radius, 0.025, "z", (0, 0.75, z), 20, 3) for radius, z in ((1.26, 0), (1.0, 1.28), (1.0, -1.28)))
    return Node("shield", shell + hoops.paint(rgb("#c0ecff", 0.8), GLOW))


def arrow():
    outline = [(0, 1.1), (1.15, -0.25), (1.15, -0.8), (0, 0.2), (-1.15, -0.8), (-1.15, -0.25)]
    return Node("arrow", faceted(extrude(outline, 0.1, "y"), "#ffe04a", darkest=0.7))


for model in (flag(), goal(), portal(), powerup("life_powerup", heart_outline(), RED),
              powerup("shield_powerup", shield_outline(), BLUE), bubble(), arrow()):
    export(model, f"arena/{model.name}")
