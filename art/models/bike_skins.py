"""Grey patterns that darken a garage bike's paint, whatever its colour. The bike's nose is on the right."""

import math
import random

from PIL import Image, ImageDraw

from kit import save_picture

SIZE = 1024  # pixels, drawn at twice the size that is saved
INK = 40


def tiger(draw, dice):
    for x in range(-SIZE // 2, SIZE, 44):
        phase = dice.uniform(0, math.tau)
        spine = [(x + y * 0.45 + 7 * math.sin(y / 23 + phase), y, 6 + 7 * math.sin(y / 37 + phase * 2))
                 for y in range(0, SIZE, 4)]
        for centre, y, half_width in spine:
            if half_width > 0:
                draw.rectangle((centre - half_width, y, centre + half_width, y + 4), INK)


def camo(draw, dice):
    for grey in [150, 70] * 450:
        x, y = dice.uniform(0, SIZE), dice.uniform(0, SIZE)
        corners = [(x + dice.uniform(14, 40) * math.cos(angle), y + dice.uniform(8, 24) * math.sin(angle))
                   for angle in (i * math.tau / 5 for i in range(5))]
        draw.polygon(corners, grey)


def chequer(draw, _dice):
    cell = 24
    for column in range(SIZE // cell + 1):
        for row in range(column % 2, SIZE // cell + 1, 2):
            draw.rectangle((column * cell, row * cell, (column + 1) * cell - 1, (row + 1) * cell - 1), INK)


for pattern in (tiger, camo, chequer):
    image = Image.new("L", (SIZE, SIZE), 255)
    pattern(ImageDraw.Draw(image), random.Random(1))
    save_picture(image.reduce(2), f"bikes/skins/{pattern.__name__}")
