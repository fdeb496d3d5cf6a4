"""Plants and rocks. Each stands on the origin and takes a random generator, so that no two are alike."""

import math

from kit import (Material, Mesh, Vector, arc, cylinder, lathe, loft, merge, mix, polygon, shade, sphere, tube)

FOLIAGE = Material("foliage", double_sided=True)
SNOW = "#f6faff"


def roughened(mesh, rng, amount):
    """Nudges every corner, and keeps the faces joined."""
    offsets = {}

    def nudge(point):
        key = point.to_tuple(3)
        if key not in offsets:
            offsets[key] = Vector([rng.uniform(-amount, amount) for _ in range(3)])
        return point + offsets[key]

    return mesh.deform(nudge)


def mottled(mesh, rng, amount=0.1):
    """Gives each face a slightly different brightness."""
    brightness = {id(face): 1 - rng.uniform(0, amount) for face in mesh.faces}
    return mesh.shade(lambda _, face: brightness[id(face)])


def _frond(length, rise, droop, steps):
    """A notched leaf that arches out along +z."""
    def spine(t):
        return Vector((0, length * (rise * t - droop * t * t), length * t))

    def edge(t, share):
        width = length * 0.2 * share * math.sin(math.pi * (0.12 + 0.86 * t)) ** 0.7
        return spine(t) + Vector((width, -width * 0.55, 0))

    half = Mesh()
    for i in range(steps):
        near, far = i / steps, (i + 1) / steps
        half += polygon([spine(near), edge(near, 0.55), edge(min(1.0, far + 0.03), 1.0), spine(far)], (0, 1, 0))
    return half.both_sides().smooth(80).paint(lambda point: mix("#1f8a3a", "#7fd43c", point.z / length), FOLIAGE)


def palm(rng, steps=4):
    height, lean = rng.uniform(6.5, 10), rng.uniform(0.6, 2.2)
    path = [(lean * (i / 5) ** 2, height * i / 5 - 0.2, 0) for i in range(6)]
    trunk = tube(path, [0.34, 0.23, 0.2, 0.18, 0.16, 0.17], 5, caps=False).paint("#b98a58")
    trunk = trunk.shade(lambda _, face: 0.72 if int(face.centre.y / height * 5) % 2 else 1.0)
    crown = sphere(0.38, (0, -0.2, 0), 4, 2).paint("#6a4a22")
    for i in range(10):
        rise, droop = (1.15, 0.85) if i % 2 else (0.5, 0.8)
        crown += _frond(rng.uniform(2.9, 3.7), rise, droop, steps).rotate(y=i * 36 + rng.uniform(-12, 12))
    return (trunk + crown.move(*path[-1])).rotate(y=rng.uniform(0, 360))


def clump(rng, radius, dark, light, at=(0, 0, 0), squash=0.8):
    """A rounded mass of leaves, lighter toward its top."""
    ball = roughened(sphere((radius, radius * squash, radius), sides=6, rings=4), rng, radius * 0.14)
    ball = ball.paint(lambda point: mix(dark, light, point.y / (2 * radius * squash) + 0.5))
    return mottled(ball.flat(), rng, 0.16).rotate(y=rng.uniform(0, 60)).move(*at)


def bush(rng, dark="#1f7a34", light="#74c83e"):
    radius = rng.uniform(0.8, 1.5)
    return clump(rng, radius, dark, light, (0, radius * 0.45, 0)).keep(lambda face: face.centre.y > 0)


def leafy_tree(rng, dark="#23803a", light="#8fd646"):
    trunk = cylinder(0.22, 3.6, at=(0, 1.6, 0), sides=5, end_radius=0.14, caps=False).paint("#7a5436")
    crown = clump(rng, 1.9, dark, light, (0, 4.8, 0)) + clump(rng, 1.3, dark, light, (1.2, 3.8, 0.3))
    crown += clump(rng, 1.25, dark, light, (-1.1, 3.9, -0.4))
    return (trunk + crown).scale(rng.uniform(0.85, 1.2)).rotate(y=rng.uniform(0, 360))


def tuft(rng, color, height=1.0, blades=6):
    """Long grass or a spiky desert plant."""
    blade = polygon([(-0.1, 0, 0), (0.1, 0, 0), (0, 1, 0)], (0, 0, -1))
    blade = blade.paint(lambda point: shade(color, 0.55 + 0.55 * point.y), FOLIAGE)
    spread = (blade.rotate(x=rng.uniform(15, 50), y=i * 360 / blades) for i in range(blades))
    return merge(spread).scale(height * rng.uniform(0.8, 1.4))


def snowy_pine(rng, tiers=4, sides=7):
    green = rng.choice(["#17604a", "#1d7050", "#14523f"])
    tree = cylinder(0.035, 0.3, at=(0, 0.05, 0), sides=4, caps=False).paint("#5e4030")
    for tier in range(tiers):
        low = 0.13 + 0.78 * tier / tiers
        radius, height = 0.27 * (1 - 0.85 * tier / tiers), 1.35 / tiers
        skirt = lathe([(0, low + 0.03), (radius, low), (radius * 0.68, low + height * 0.33)], sides, caps=False)
        cap = lathe([(radius * 0.68, low + height * 0.33), (0, low + height)], sides, caps=False)
        tree += (skirt.paint(green) + cap.paint(SNOW)).rotate(y=rng.uniform(0, 60))
    return roughened(tree, rng, 0.013).smooth(62).scale(rng.uniform(7, 13))


def distant_pine(rng):
    green = rng.choice(["#1d6652", "#27775c"])

    def tier(radius, low):
        cone = lathe([(radius, low), (0, low + 0.62)], 5, caps=False, smooth=80)
        return cone.paint(lambda point: SNOW if point.y > low + 0.3 else green)

    return (tier(0.27, -0.02) + tier(0.19, 0.38)).scale(rng.uniform(9, 15))


def saguaro(rng):
    height = rng.uniform(3.4, 6)
    cactus = lathe([(0.33, -0.2), (0.35, height - 0.35), (0.25, height - 0.1), (0, height)], 6, smooth=75)
    for side in (-1, 1)[:rng.choice((1, 2, 2))]:
        y, rise = height * rng.uniform(0.3, 0.55), rng.uniform(1.2, 1.8)
        arm = [(0, y, 0), (side * 0.8, y + 0.05, 0), (side * 1.08, y + 0.45, 0), (side * 1.08, y + rise, 0),
               (side * 1.08, y + rise + 0.2, 0)]
        cactus += tube(arm, [0.22, 0.23, 0.24, 0.23, 0.06], 5, caps=False)
    return cactus.paint(lambda point: mix("#2c7a3c", "#66b850", point.y / height)).rotate(y=rng.uniform(-50, 50))


def rock(rng, color, size=1.0, top=None):
    """A boulder, capped with the colour `top` where it faces up."""
    radii = tuple(size * rng.uniform(low, high) for low, high in ((0.8, 1.4), (0.6, 1.0), (0.8, 1.4)))
    stone = roughened(sphere(radii, (0, size * 0.25, 0), 6, 4), rng, size * 0.2).flat().paint(color)
    stone = stone.keep(lambda face: face.centre.y > -size * 0.25)
    if top:
        stone = stone.paint(top, where=lambda face: face.normal.y > 0.6)
    return mottled(stone, rng, 0.18).rotate(y=rng.uniform(0, 360))


def _crag(rng, radius, height, profile, sides, spread):
    """Rings of (share of the radius, share of the height) around one uneven outline."""
    outline = [Vector(point) * rng.uniform(1 - spread, 1 + spread) for point in arc(radius, steps=sides)]
    rings = [[(point.x * share, height * level, point.y * share) for point in outline] for share, level in profile]
    return loft(rings, smooth=0.0).keep(lambda face: face.normal.y > -0.9)


def mesa(rng, radius, height, sides=9):
    """A flat-topped butte of banded sandstone on a skirt of scree."""
    profile = [(1.7, -0.12), (1.05, 0.3), (0.98, 0.5), (0.97, 0.6), (0.9, 0.63), (0.88, 0.86), (0.9, 0.93), (0.78, 1.0)]
    bands = ["#e0904e", "#c4562e", "#f0b070", "#d0703c", "#cc5c30", "#eea462", "#b84c2a", "#e0904e"]
    butte = _crag(rng, radius, height, profile, sides, 0.22)
    for (_, level), color in zip(profile, bands):
        butte = butte.paint(color, where=lambda face: face.centre.y > height * level - 0.01)
    return mottled(roughened(butte, rng, min(radius, height) * 0.025), rng, 0.14)


def mountain(rng, radius, height, low_color, high_color, line=0.45, sides=9):
    """A faceted peak that changes colour at about the share `line` of its height."""
    profile = [(1.15, -0.15), (0.74, 0.25), (0.48, 0.5), (0.24, 0.78), (0.0, 1.0)]
    peak = roughened(_crag(rng, radius, height, profile, sides, 0.2), rng, height * 0.075)
    facets = merge(polygon([face.points[0], *face.points[i:i + 2]])
                   for face in peak.faces for i in range(1, len(face.points) - 1))
    facets = facets.paint(low_color)
    facets = facets.paint(high_color, where=lambda face: face.centre.y > height * line * rng.uniform(0.7, 1.3))
    return mottled(facets, rng, 0.08)
