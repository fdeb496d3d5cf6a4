"""The arenas' repeating pictures."""

import math
import random

from kit import Material, png
from PIL import Image, ImageChops, ImageColor, ImageDraw, ImageFilter

OVERSAMPLING = 3
HAZARD = "#ffb41e"


def tone(color, brightness):
    return tuple(min(255, round(channel * brightness)) for channel in ImageColor.getrgb(color))


def _neon(size, background, draw, bloom):
    """A seamless picture. draw(pen, width, height) puts down the lights, which bleed `bloom` pixels."""
    width, height = (side * OVERSAMPLING for side in size)
    lights = Image.new("RGB", (width, height))
    draw(ImageDraw.Draw(lights), width, height)
    lights = lights.resize(size, Image.BOX)

    tiled = Image.new("RGB", (size[0] * 3, size[1] * 3))
    for cell in range(9):
        tiled.paste(lights, (cell % 3 * size[0], cell // 3 * size[1]))
    bleed = tiled.filter(ImageFilter.GaussianBlur(bloom)).crop((*size, size[0] * 2, size[1] * 2))
    return ImageChops.screen(ImageChops.screen(Image.new("RGB", size, background), bleed), lights)


def _material(name, image):
    return Material(name, shader="unlit", texture=png(image))


def squares(pen, width, height, look):
    for share in (0.25, 0.5, 0.75):
        pen.line([(width * share, 0), (width * share, height)], tone(look.neon, 0.16), 4)
        pen.line([(0, height * share), (width, height * share)], tone(look.neon, 0.16), 4)
    pen.rectangle((0, 0, width - 1, height - 1), outline=tone(look.neon, 0.72), width=4)
    for x in (0, width):
        for y in (0, height):
            pen.regular_polygon((x, y, 22), 4, 45, tone(look.trim, 0.85))


def diamonds(pen, width, height, look):
    corners = [(width / 2, 0), (width, height / 2), (width / 2, height), (0, height / 2)]
    pen.polygon(corners, tone(look.neon, 0.05))
    pen.regular_polygon((width / 2, height / 2, width * 0.2), 4, 45, outline=tone(look.neon, 0.6))
    pen.line(corners + corners[:1], tone(look.neon, 0.66), 8)
    for x, y in corners:
        pen.ellipse((x - 14, y - 14, x + 14, y + 14), tone(look.trim, 0.85))


def hexagons(pen, width, height, look):
    """One tile holds two columns of cells, and is laid sqrt(3) times as wide as long."""
    for x, y in ((0, 0), (1, 0), (0, 1), (1, 1), (0.5, 0.5)):
        for size, color, thickness in ((0.8, tone(look.neon, 0.13), 5), (1, tone(look.neon, 0.62), 7)):
            corners = [((x + size * math.cos(turn * math.pi / 3) / 3) * width,
                        (y + size * math.sin(turn * math.pi / 3) / math.sqrt(3)) * height) for turn in range(7)]
            pen.line(corners, color, thickness)


def floor_material(layout, pattern):
    image = _neon((256, 256), layout.look.ground, lambda *canvas: pattern(*canvas, layout.look), 6)
    return _material(f"arenaFloor{layout.key}", image)


def wall_material(layout):
    look = layout.look

    def draw(pen, width, height):
        pen.rectangle((0, 0, width, height * 0.08), look.trim)
        pen.rectangle((0, height * 0.9, width, height), look.neon)
        pen.rectangle((0, 0, width * 0.012, height), tone(look.neon, 0.4))
        for index in range(3):
            left = width * (0.3 + index * 0.14)
            chevron = [(0, 0.28), (0.06, 0.28), (0.13, 0.5), (0.06, 0.72), (0, 0.72), (0.07, 0.5)]
            pen.polygon([(left + x * width, y * height) for x, y in chevron], tone(look.neon, 0.5 + index * 0.25))

    return _material(f"arenaWall{layout.key}", _neon((192, 64), tone(look.ground, 1.2), draw, 4))


def hazard_material():
    def draw(pen, width, height):
        pen.polygon([(0, height), (width / 2, 0), (width, 0), (width / 2, height)], HAZARD)

    return _material("arenaHazard", _neon((32, 32), "#1a1004", draw, 1))


def specks_material(name, background, colors, cells, fill, shape):
    """Rows of small lights: a crowd, or windows. `shape` is a light's share of its cell, across and down."""
    chance = random.Random(name)

    def draw(pen, width, height):
        across, down = width / cells[0], height / cells[1]
        for cell in range(cells[0] * cells[1]):
            if chance.random() < fill:
                x, y = cell % cells[0] * across, cell // cells[0] * down
                color = tone(chance.choice(colors), chance.uniform(0.3, 1))
                pen.rectangle((x, y, x + across * shape[0], y + down * shape[1]), color)

    return _material(name, _neon((96, 96), background, draw, 2))


def wire_material(layout):
    """For triangles with the corners (0, 0), (1, 0) and (0, 1): lights their edges."""

    def draw(pen, width, height):
        pen.line([(0, 0), (width, 0), (0, height), (0, 0)], tone(layout.look.neon, 0.8), 6)

    return _material(f"arenaWire{layout.key}", _neon((64, 64), tone(layout.look.ground, 1.5), draw, 2))


def trail_wall(color):
    """From its top to its foot: a white-hot edge, a see-through sheet, and a bright seam on the floor."""
    image = Image.new("RGBA", (4, 64))
    for row in range(image.height):
        depth = row / (image.height - 1)
        heat = max(math.exp(-(depth / 0.11) ** 2), 0.55 * math.exp(-((1 - depth) / 0.08) ** 2))
        alpha = min(1.0, 0.5 + 0.5 * math.exp(-depth * 3) + 0.3 * depth ** 4 + heat)
        shade = [round(channel + (255 - channel) * heat * 0.9) for channel in ImageColor.getrgb(color)]
        image.paste((*shade, round(alpha * 255)), (0, row, image.width, row + 1))
    return image


def trail_gleam():
    """White, and brightest down its middle."""
    image = Image.new("RGBA", (4, 64))
    for row in range(image.height):
        nearness = 1 - abs(row - 31.5) / 31.5
        image.paste((255, 255, 255, round(255 * nearness ** 2)), (0, row, image.width, row + 1))
    return image
