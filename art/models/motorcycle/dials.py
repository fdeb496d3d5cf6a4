"""The instruments: printed faces, needles and the housing, modelled flat with the eye looking along +z."""

import math
from dataclasses import dataclass

from PIL import Image, ImageDraw

from kit import (Material, arc, cylinder, extrude, lathe, merge, picture_font, png, polygon, rounded_rectangle, sphere)

from .finishes import BLACK, CHROME

FACE = 256  # pixels
OVERSAMPLE = 3
# Angles are counter-clockwise from the right. The game turns the needles clockwise from these.
SPEED_ZERO, SPEED_SWEEP, TOP_SHOWN_SPEED = 230, 280, 140
FIRST_GEAR, DEGREES_PER_GEAR, GEARS = 150, 20, 7


@dataclass(frozen=True)
class Cluster:
    """Dials are (x, y, radius); the display is (x, y)."""

    speed: tuple
    gear: tuple
    display: tuple
    housing: list = None  # the outline of a panel behind them all


TWIN = Cluster((-0.112, 0.004, 0.07), (0.112, 0.004, 0.07), (0, -0.004))
BIG_DIAL = Cluster((0, 0.012, 0.082), (-0.135, -0.012, 0.048), (0.13, -0.01))
PANEL = Cluster((0, 0.008, 0.076), (-0.133, -0.004, 0.05), (0.132, -0.004),
                [(-0.16, -0.075), (0.16, -0.075), (0.205, -0.02), (0.19, 0.055), (0.07, 0.1), (-0.07, 0.1),
                 (-0.19, 0.055), (-0.205, -0.02)])


@dataclass(frozen=True)
class Dials:
    cluster: Cluster
    paper: str
    ink: str
    accent: str
    bezel: tuple = CHROME


class _FacePainter:
    size = FACE * OVERSAMPLE

    def __init__(self, dials):
        self.image = Image.new("RGB", (self.size, self.size), dials.paper)
        self.draw = ImageDraw.Draw(self.image)

    def at(self, degrees, radius):
        angle = math.radians(degrees)
        return (self.size / 2 * (1 + radius * math.cos(angle)), self.size / 2 * (1 - radius * math.sin(angle)))

    def band(self, start, end, inner, outer, colour):
        angles = [start + (end - start) * i / 48 for i in range(49)]
        self.draw.polygon([self.at(a, outer) for a in angles] + [self.at(a, inner) for a in angles[::-1]], colour)

    def tick(self, degrees, inner, width, colour):
        self.draw.line([self.at(degrees, inner), self.at(degrees, 0.93)], colour, round(width * self.size))

    def label(self, words, degrees, radius, height, colour, font="wide"):
        self.draw.text(self.at(degrees, radius), words, colour, picture_font(round(height * self.size), font), "mm")


def _speed_face(dials):
    face = _FacePainter(dials)
    face.band(SPEED_ZERO, SPEED_ZERO - SPEED_SWEEP, 0.92, 0.98, dials.accent)
    face.band(SPEED_ZERO - SPEED_SWEEP + 40, SPEED_ZERO - SPEED_SWEEP, 0.84, 0.98, "#f02828")
    for speed in range(0, TOP_SHOWN_SPEED + 1, 5):
        angle = SPEED_ZERO - SPEED_SWEEP * speed / TOP_SHOWN_SPEED
        if speed % 20:
            face.tick(angle, 0.85, 0.009, dials.ink)
        else:
            face.tick(angle, 0.79, 0.02, dials.ink)
            face.label(str(speed), angle, 0.6, 0.16, dials.ink, "tall")
    face.label("km/h", 270, 0.76, 0.1, dials.accent)
    return face.image


def _gear_face(dials):
    face = _FacePainter(dials)
    last = FIRST_GEAR - DEGREES_PER_GEAR * (GEARS - 1)
    face.band(FIRST_GEAR + 8, last - 8, 0.9, 0.98, dials.accent)
    face.band(last + 28, last - 8, 0.86, 0.98, "#f02828")
    for gear in range(GEARS):
        angle = FIRST_GEAR - DEGREES_PER_GEAR * gear
        face.tick(angle, 0.83, 0.02, dials.ink)
        face.label(str(gear + 1), angle, 0.66, 0.19, dials.ink, "tall")
    face.label("GEAR", 270, 0.38, 0.13, dials.ink)
    for angle, colour in ((240, "#2fd45a"), (270, "#ffb020"), (300, "#3a8cff")):
        face.band(angle - 10, angle + 10, 0.7, 0.82, colour)
    return face.image


def dial_material(name, dials):
    """Both faces side by side. The top left corner is white, for needles and displays to take their own colour."""
    sheet = Image.new("RGB", (2 * FACE, FACE))
    for i, face in enumerate((_speed_face(dials), _gear_face(dials))):
        sheet.paste(face.reduce(OVERSAMPLE), (i * FACE, 0))
    sheet.paste("#ffffff", (0, 0, 16, 16))
    return Material(name, texture=png(sheet.quantize(128).convert("RGB")), shader="unlit")


def _self_lit(mesh, colour, material):
    return mesh.paint(colour, material).uv(lambda _: (4 / FACE, 8 / FACE))


def _flat(outline, z):
    return polygon([(x, y, z) for x, y in outline], facing=(0, 0, -1))


def _pod(dial, half, dials, material):
    x, y, radius = dial
    face = _flat(arc(radius, steps=28), -0.004).paint(material=material)
    face = face.uv(lambda point: ((half + 0.5 + point.x / radius * 0.495) / 2, 0.5 - point.y / radius * 0.495))
    bezel = lathe([(radius + 0.008, 0.004), (radius + 0.007, -0.01), (radius + 0.002, -0.013),
                   (radius - 0.001, -0.003)], 28, "z", caps=False, smooth=70)
    cup = lathe([(radius + 0.007, 0.003), (radius * 0.92, 0.03), (radius * 0.5, 0.05)], 14, "z")
    return (face + bezel.paint(*dials.bezel) + cup.paint(*BLACK)).move(x, y)


def instruments(dials, material):
    cluster = dials.cluster
    display = merge([
        extrude(rounded_rectangle(0.088, 0.092, 0.014), 0.03, "z", (0, 0, 0.011)).paint(*BLACK),
        _self_lit(_flat(rounded_rectangle(0.076, 0.08, 0.009), -0.005), dials.accent, material),
        _self_lit(_flat(rounded_rectangle(0.072, 0.038, 0.007, centre=(0, 0.019)), -0.006), "#0a1622", material),
        _self_lit(_flat(rounded_rectangle(0.072, 0.036, 0.007, centre=(0, -0.02)), -0.006), "#0a1622", material)])
    parts = [_pod(cluster.speed, 0, dials, material), _pod(cluster.gear, 1, dials, material),
             display.move(*cluster.display), cylinder(0.014, 0.26, "x", (0, -0.02, 0.022), 6).paint(*BLACK)]
    if cluster.housing:
        parts.append(extrude(cluster.housing, 0.05, "z", (0, 0, 0.025), bevel=0.01).paint(*BLACK))
    return merge(parts)


def needle(dial, rest_angle, material):
    x, y, radius = dial
    blade = _flat([(-0.2 * radius, -0.004), (0.86 * radius, -0.0013), (0.86 * radius, 0.0013), (-0.2 * radius, 0.004)],
                  -0.007)
    boss = sphere((0.009, 0.009, 0.003), (0, 0, -0.008), 10, 4)
    pointer = _self_lit(blade, "#ff3a1c", material) + _self_lit(boss, "#33363f", material)
    return pointer.rotate(z=rest_angle).move(x, y)
