"""A brick workshop at sunset."""

import random

from figure.body import helmet
from figure.palette import SHELL, VISOR, cell_of
from kit import arc, box, cylinder, lathe, merge, mix, polygon, rectangle, rod, shade, spline, text, torus, tube

from .staging import BAKED, NEON, Lamp, beam, halo, lit, stage, turntable

BACK, FRONT, HALF_WIDTH, HEIGHT = 3.6, -6.0, 7.0, 4.8
PENDANTS = [(-4.2, 2.75, 2.6), (-1.9, 2.85, 2.3), (1.9, 2.85, 2.3), (4.2, 2.75, 2.6)]
WINDOWS_X = (-3.1, 3.1)
STEEL, DARK, RED, SLATE, WOOD = "#b4bcc8", "#2c2e38", "#d8302c", "#46536e", "#c8894a"
dice = random.Random(4)


def _upright(left, right, low, high, z=0.0):
    return polygon([(x, y, z) for x, y in rectangle(left, right, low, high)], facing=(0, 0, -1))


def _brick_wall(half_length, brick_length=0.5, course=0.2):
    """On z = 0, facing -z, with its lowest courses painted."""
    bricks = []
    for row in range(round(HEIGHT / course)):
        for column in range(round(2 * half_length / brick_length) + 1):
            x, y = -half_length + (column - row % 2 / 2) * brick_length, row * course
            colour = shade(SLATE, dice.uniform(0.9, 1.05)) if y < 1.1 else mix("#9a4630", "#c4703f", dice.random())
            bricks.append(_upright(x, x + brick_length - 0.016, y, y + course - 0.016).paint(colour))
    return merge(bricks) + _upright(-half_length, half_length, 0, HEIGHT, 0.01).paint("#6a4a42")


def _shell():
    tiles = []
    for column in range(-14, 14):
        for row in range(-12, 8):
            outline = rectangle(column / 2, column / 2 + 0.5, row / 2, row / 2 + 0.5)
            colour = "#8a8286" if (column // 2 + row // 2) % 2 else "#55525e"
            tiles.append(polygon([(x, 0, z) for x, z in outline], facing=(0, 1, 0)).paint(colour))
    side = _brick_wall(5, 1.0, 0.4).rotate(y=90).move(HALF_WIDTH, 0, -1.2)
    ceiling = box((2 * HALF_WIDTH, 0.1, BACK - FRONT), (0, HEIGHT, (BACK + FRONT) / 2)).paint("#3a2c2c")
    columns = merge(box((0.26, HEIGHT / 4, 0.2), (x, HEIGHT * (i + 0.5) / 4, BACK - 0.1))
                    for x in (-4.6, -1.75, 1.75, 4.6) for i in range(4)).paint("#343a4a")
    return merge([*tiles, _brick_wall(HALF_WIDTH).move(z=BACK), side.both_sides(), ceiling, columns])


def _window_frame(x):
    bars = [box((0.04, 1.5, 0.06), (offset, 2.4, 0)) for offset in (-1, -0.5, 0, 0.5, 1)]
    bars += [box((2.04, 0.04, 0.06), (0, y, 0)) for y in (1.65, 2.15, 2.65, 3.15)]
    return (merge(bars).paint(DARK) + box((2.2, 0.07, 0.2), (0, 1.6, 0)).paint("#d8c8b0")).move(x, 0, BACK - 0.05)


def _sunset(x):
    sky = _upright(-1, 1, 1.65, 3.15).paint(lambda point: mix("#ffd66a", "#f0587a", (point.y - 1.65) / 1.3))
    towers = merge(_upright(i / 5, i / 5 + 0.2, 1.65, 1.8 + dice.random() * 0.55, -0.005) for i in range(-5, 5))
    return (sky + towers.paint("#a04a72")).paint(material=BAKED).move(x, 0, BACK - 0.02)


def _tool_chest(width, height):
    drawers = round(height / 0.16)
    parts = [box((width, height, 0.5), (0, height / 2 + 0.1, 0), bevel=0.02).paint("#2a6ad0"),
             box((width + 0.03, 0.03, 0.53), (0, height + 0.11, 0)).paint(DARK),
             cylinder(0.05, 0.04, "x", (width / 2 - 0.08, 0.05, -0.18), 8).both_sides().paint(DARK)]
    for i in range(drawers):
        y = 0.14 + (height - 0.06) * i / drawers
        parts += [_upright(0.04 - width / 2, width / 2 - 0.04, y, y + 0.012, -0.252).paint("#101c40"),
                  box((width * 0.7, 0.02, 0.03), (0, y + 0.09, -0.26)).paint("#e8ecf2")]
    return merge(parts)


def _spanner(length):
    jaw = tube([(x, y, 0) for x, y in arc(0.03, 140, 400, 5)], 0.012, 4)
    return (jaw + box((0.024, length, 0.012), (0, -length / 2 - 0.03, 0))).paint("#e8ecf2")


def _can(colour):
    height = dice.uniform(0.16, 0.26)
    return (cylinder(0.065, height, at=(0, height / 2, 0), sides=8).paint(colour)
            + cylinder(0.067, height * 0.3, at=(0, height / 2, 0), sides=8, caps=False).paint("#f4ecd8"))


def _workbench():
    legs = box((0.07, 0.86, 0.6), (1.1, 0.43, 0)).both_sides().paint(DARK)
    boards = box((2.5, 0.08, 0.7), (0, 0.9, 0), bevel=0.01) + box((2.2, 0.04, 0.6), (0, 0.25, 0))
    crates = merge(box((0.45, 0.3, 0.4), (x, 0.42, -0.05), bevel=0.015).paint(colour)
                   for x, colour in ((-0.7, "#e8b030"), (-0.15, "#2a6ad0"), (0.65, RED)))
    pegboard = box((1.5, 0.52, 0.03), (0, 1.26, 0.33)).paint("#3a4256")
    spanners = merge(_spanner(0.16 + 0.025 * i).move(-0.6 + 0.135 * i, 1.44, 0.3) for i in range(7))
    cans = merge(_can(colour).move(x, 0.94, -0.05) for x, colour in ((0.5, "#2fa85a"), (0.68, "#e8b030"), (1.0, RED)))
    vice = (box((0.26, 0.13, 0.14), (-0.95, 1.01, -0.2), bevel=0.02).paint("#2a6ad0")
            + rod((-1.12, 0.9, -0.2), (-1.12, 1.1, -0.2), 0.01).paint(STEEL))
    return merge([legs, boards.paint(WOOD), crates, pegboard, spanners, cans, vice])


def _tyres(count):
    return merge(torus(0.24, 0.1, at=(dice.uniform(-0.03, 0.03), 0.095 + 0.185 * i, 0), sides=16)
                 .paint("#e8e4dc" if i == 2 else "#34353e") for i in range(count))


def _drum(colour):
    ribs = [(0.28, 0), (0.28, 0.27), (0.295, 0.29), (0.28, 0.31),
            (0.28, 0.57), (0.295, 0.59), (0.28, 0.61), (0.28, 0.88)]
    return lathe(ribs, 16).paint(colour).paint("#f4ecd8", where=lambda face: 0.32 < face.centre.y < 0.56)


def _shelved_helmet(colour):
    painted = helmet().paint("#f4f0e8").paint(colour, where=lambda face: cell_of(face) == SHELL)
    return painted.paint("#16203a", where=lambda face: cell_of(face) == VISOR).move(y=-1.535).rotate(y=200)


def _shelves():
    parts = [box((0.05, 2.3, 0.45), (0.65, 1.15, 0)).both_sides().paint(DARK)]
    for y in (0.25, 0.85, 1.45, 2.05):
        parts.append(box((1.35, 0.04, 0.45), (0, y, 0)).paint(WOOD))
        parts += [_can(dice.choice([RED, "#e8b030", "#2a6ad0", "#2fa85a"])).move(x / 5, y + 0.02, -0.08)
                  for x in range(-2, 3) if dice.random() < 0.8]
    return merge(parts)


def _bunting(left, right):
    line = spline([(left, 3.15, 0), ((left + right) / 2, 2.85, 0), (right, 3.15, 0)], 6)
    flags = (polygon([start, end, ((start[0] + end[0]) / 2, start[1] - 0.24, 0)], facing=(0, 0, -1))
             .paint([RED, "#f4ecd8", "#e8b030"][i % 3]) for i, (start, end) in enumerate(zip(line, line[1:])))
    return merge(flags).move(z=BACK - 0.25)


def _pendant(position):
    cowl = lathe([(0.26, 0.06), (0.2, 0.18), (0.06, 0.27), (0.012, 0.36), (0.012, 2.2)], 12).paint("#1d4a54", BAKED)
    bulb = lathe([(0.05, -0.03), (0.16, 0.01), (0.24, 0.06)], 12).paint("#fff2c8", BAKED)
    return (cowl + bulb).move(*position) + beam(position, 0.22, 1.0, 1.9, "#ffc070", 0.07)


def _sign():
    board = box((2.9, 0.95, 0.06), (0, 0, 0.04), bevel=0.02).paint("#1a1c28", BAKED)
    border = tube([(x, y, 0) for x, y in rectangle(-1.37, 1.37, -0.4, 0.4) + [(-1.37, -0.4)]], 0.016, 4)
    words = text("PELLION", 0.36).move(y=0.1).paint("#fff4dc", BAKED)
    words += text("MOTOR WORKS", 0.13).move(y=-0.24).paint("#ffc45a", BAKED)
    return (board + border.paint(material=NEON) + words).move(0, 2.35, BACK - 0.12)


def workshop():
    furniture = merge([
        _workbench().move(-3.15, 0, BACK - 0.4), _tool_chest(1.2, 0.9).move(2.65, 0, BACK - 0.4),
        _tool_chest(0.7, 1.2).move(3.75, 0, BACK - 0.4), _shelves().move(-5.5, 0, BACK - 0.3),
        _shelves().move(5.5, 0, BACK - 0.3), _tyres(5).move(4.3, 0, 1.9), _tyres(3).move(3.75, 0, 1.35),
        _drum("#e8b030").move(-4.3, 0, 1.7), _drum("#2a6ad0").move(-3.85, 0, 1.2), _tyres(2).move(-1.1, 0, BACK - 0.5),
        _drum("#e8b030").move(5.2, 0, 1.2), _shelved_helmet("#e8b030").move(2.35, 1.02, BACK - 0.45),
        _shelved_helmet(RED).move(2.9, 1.02, BACK - 0.45), _bunting(-4.6, -1.75), _bunting(1.75, 4.6),
        *map(_window_frame, WINDOWS_X)])
    lamps = [Lamp(position, "#ffd9a0", 1.15, 2.0) for position in PENDANTS]
    lamps += [Lamp((0, 3.2, -1.0), "#fff0dc", 1.1, 3.6), Lamp((0, 2.3, 2.9), "#ffb060", 0.7, 1.4)]
    room = lit(_shell() + furniture, lamps, ambient="#6c6884")
    room += merge([*map(_sunset, WINDOWS_X), *map(_pendant, PENDANTS), _sign(),
                   halo(1.62, 2.4, "#ffc880", 0.22).move(y=0.01)])
    return stage("workshop", room, turntable("#9a9ca8", "#5a6070"))
