"""A dark hangar of neon, open at the back to a skyline."""

import random

from kit import Vector, arc, box, lathe, merge, mix, polygon, rgb, rod, tube

from .staging import BAKED, GLOW, NEON, beam, halo, stage, turntable

CYAN, MAGENTA, NIGHT = "#22e6ff", "#ff38c8", "#0a0820"
dice = random.Random(9)


def _floor():
    """Hexagonal tiles over a glowing bed, which shows as their seams."""
    def fading(near, far):
        return lambda point: mix(near, far, (point.xz.length / 9) ** 0.6)

    tiles = []
    for column in range(-13, 14):
        for row in range(-7, 12):
            centre = (column * 0.9, (row + column % 2 / 2) * 1.039)
            tiles.append(polygon([(x, 0, z) for x, z in arc(0.585, steps=6, centre=centre)], facing=(0, 1, 0)))
    bed = lathe([(0, -0.004), (3, -0.004), (6, -0.004), (9, -0.004), (24, -0.004)], 24, caps=False)
    bed = bed if bed.faces[0].normal.y > 0 else bed.flipped()
    return merge(tiles).paint(fading("#262a62", "#120e30"), BAKED) + bed.paint(fading(CYAN, "#48208c"), BAKED)


def _skyline():
    sky = lathe([(20, -1), (20, 1), (20, 4), (20, 16), (0, 18)], 24, caps=False).flipped()
    parts = [sky.paint(lambda point: "#c02c9c" if point.y < 2 else "#341470" if point.y < 5 else NIGHT)]
    for heading in range(-84, 85, 4):
        width, height = dice.uniform(0.9, 1.4), dice.uniform(1.6, 5.5)
        walls = box((width, height, 1), (0, height / 2, 0))
        tower = [walls.paint(lambda point: mix("#3c1870", "#140c34", point.y / 3))]
        colour = dice.choice([CYAN, MAGENTA, "#8a6cff"])
        for floor in range(2, int(height / 0.3)):
            if dice.random() < 0.5:
                x, y, length = dice.uniform(-0.35, 0), floor * 0.3, dice.uniform(0.12, 0.38)
                corners = [(x, y), (x + length, y), (x + length, y + 0.06), (x, y + 0.06)]
                tower.append(polygon([(*corner, -0.51) for corner in corners], facing=(0, 0, -1)).paint(colour))
        parts.append(merge(tower).move(z=dice.uniform(15, 18)).rotate(y=heading))
    return merge(parts).paint(material=BAKED)


def _glowing_line(path, colour):
    """A neon tube in an upright plane, with a sheet of glow on each side of it."""
    parts = [tube(path, 0.028, 4).paint(mix(colour, "#ffffff", 0.35), BAKED)]
    for start, end in zip(map(Vector, path), map(Vector, path[1:])):
        across = (end - start).cross(Vector((0, 0, 1))).normalized() * 0.26
        for side in (across, -across):
            sheet = polygon([start, end, end + side, start + side]).move(z=-0.04).paint(material=GLOW)
            colours = (rgb(colour, 0.4),) * 2 + (rgb(colour, 0.0),) * 2
            sheet.faces[0] = sheet.faces[0]._replace(colors=colours)
            parts.append(sheet)
    return merge(parts)


def _arch(z, colour):
    outline = [(-3.3, 0), (-4.0, 1.3), (-2.7, 3.3), (2.7, 3.3), (4.0, 1.3), (3.3, 0)]
    girder = tube([(x * 1.06, y * 1.06 - 0.05, z + 0.3) for x, y in outline], 0.24, 4)
    girder = girder.paint(lambda point: mix("#2c2868", "#100e28", point.y / 3), BAKED)
    pool = halo(0, 1.3, colour, 0.5, 16).move(3.3, 0.01, z).both_sides()
    return girder + _glowing_line([(x, y, z) for x, y in outline], colour) + pool


def _pylon(x, z, height):
    post = box((0.3, height, 0.3), (x, height / 2, z), taper=(0.7, 0.7))
    post = post.paint(lambda point: mix("#302c70", "#14122e", point.y / height), BAKED)
    return post + rod((x, 0.2, z - 0.16), (x, height - 0.1, z - 0.12), 0.025, 4).paint(material=NEON)


def hangar():
    arches = [_arch(z, colour) for z, colour in ((2.6, CYAN), (5.2, MAGENTA), (8.2, CYAN), (11.5, MAGENTA))]
    pylons = merge(_pylon(4.8 + 0.9 * i, 3.2 - 0.9 * i, 1.6 + 0.5 * i) for i in range(4)).both_sides()
    glows = halo(1.62, 3.0, CYAN, 0.45).move(y=0.012)
    glows += beam((0, 0, 0), 1.5, 1.5, 0.45, CYAN, 0.12).rotate(z=180).move(y=0.1)
    return stage("neon", merge([_floor(), _skyline(), *arches, pylons, glows]), turntable("#4a5090", "#343870"))
