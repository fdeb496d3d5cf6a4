"""One picture that holds every wall of windows, shop front and sign, with a twin of what lights up at night."""

import random

from PIL import Image, ImageDraw

from kit import Material, picture_font, png, polygon

SIZE = 1024  # pixels
CELL = 256
BAYS = 4  # a wall's cell is this many windows wide and floors high
BAY = CELL // BAYS

WINDOW_LIGHTS = ["#ffd98a", "#ffc766", "#fff0c4", "#ffd98a", "#bfe4ff"]

# Each is the wall's colour, then what is drawn in every bay: (colour, left, top, right, bottom), "glass" for a pane.
WALLS = {
    "flats": ("#f2f2f2", [("#d8d8d8", 0, 60, 64, 64), ("#ffffff", 11, 11, 53, 50), ("glass", 14, 14, 50, 47),
                          ("#ffffff", 31, 14, 33, 47), ("#b4b4b4", 9, 50, 55, 53)]),
    "hotel": ("#ffffff", [("#c4c4c4", 5, 6, 59, 58), ("glass", 10, 11, 54, 56), ("#ffffff", 31, 11, 33, 56),
                          ("#ffffff", 4, 38, 60, 41), ("#ececec", 4, 45, 60, 58)]),
    "brick": ("#c46a4c", [("#b25c42", 0, 20, 64, 22), ("#b25c42", 0, 40, 64, 42), ("#f0dfc8", 15, 7, 49, 13),
                          ("glass", 18, 13, 46, 51), ("#f0dfc8", 18, 30, 46, 32), ("#f0dfc8", 15, 51, 49, 55)]),
    "curtain": ("#2b5c8c", [("mirror", 1, 1, 63, 48), ("#3f7db4", 1, 50, 63, 63), ("#2b5c8c", 31, 0, 33, 64)]),
    "ribbon": ("#f4f4f4", [("glass", 0, 14, 64, 46), ("#c8d0d8", 0, 14, 2, 46), ("#c8d0d8", 32, 14, 34, 46),
                           ("#cccccc", 0, 46, 64, 49)]),
    "piers": ("#f0f0f0", [("#9c9c9c", 12, 0, 52, 64), ("glass", 14, 8, 50, 50), ("#f0f0f0", 30, 0, 34, 64)]),
    "shutters": ("#ffffff", [("#2a9db4", 9, 16, 55, 48), ("#ffffff", 20, 14, 44, 50), ("glass", 22, 17, 42, 47),
                             ("#ffffff", 22, 30, 42, 32), ("#c8c8c8", 17, 50, 47, 53)]),
    "logs": ("#b0703c", [*(("#80492a", 0, y, 64, y + 2) for y in range(0, 64, 8)), ("#c8322c", 10, 18, 54, 46),
                         ("#fff4e0", 18, 16, 46, 48), ("glass", 21, 19, 43, 45), ("#fff4e0", 31, 19, 33, 45)]),
}

SHOPS = {"CAFE": "#c8372d", "MARKET": "#1f9450", "PIZZA": "#e8781c", "BOOKS": "#5a3fb0", "MOTO PARTS": "#1e4fa8",
         "SURF SHOP": "#0fa5b8", "ICE CREAM": "#ee5a9c", "DINER": "#d42a3c"}

# Each is the ground's colour, the lettering's, and two lines.
SIGNS = {
    "downtown": ("#0f7a48", "#ffffff", "DOWNTOWN", "NEXT EXIT 2 km"),
    "airport": ("#1553b8", "#ffffff", "AIRPORT", "KEEP LEFT"),
    "bay": ("#ff7a3c", "#fff6d8", "CORAL BAY", "SUN - SAND - SURF"),
    "fizz": ("#e62468", "#ffffff", "FIZZ!", "ICE COLD LEMONADE"),
    "pellion": ("#1a1f3c", "#ffc413", "PELLION", "OWN THE ROAD"),
    "motel": ("#0e8c8c", "#ffe9a8", "MOTEL", "LAST STOP FOR 200 km"),
    "fuel": ("#d8301f", "#ffffff", "FUEL", "OPEN ALL NIGHT"),
    "ski": ("#1c62c8", "#ffffff", "FROST PEAK", "LIFTS OPEN"),
}

_cells = {}  # name: (left, top, width, height) in pixels


class _Canvas:
    """Draws the day and the night picture together, inside one cell at a time."""

    def __init__(self):
        self.day = Image.new("RGB", (SIZE, SIZE))
        self.night = Image.new("RGB", (SIZE, SIZE))
        self.random = random.Random(7)
        self.origin = (0, 0)

    def begin(self, name, index, first_row, height):
        self.origin = (index % 4 * CELL, first_row + index // 4 * height)
        _cells[name] = (*self.origin, CELL, height)

    def fill(self, color, left, top, right, bottom, night="#000000"):
        x, y = self.origin
        for image, ink in ((self.day, color), (self.night, night)):
            ImageDraw.Draw(image).rectangle((x + left, y + top, x + right - 1, y + bottom - 1), ink)

    def pane(self, kind, left, top, right, bottom, lit_share=0.5):
        tones = {"glass": [("#35597e", "#5486b0"), ("#2b4868", "#467198")],
                 "mirror": [("#63aee6", "#86c6f2"), ("#569fdc", "#74b8ec"), ("#7cc0ee", "#a4d8f8")]}
        low, high = self.random.choice(tones[kind])
        night = self.random.choice(WINDOW_LIGHTS) if self.random.random() < lit_share else "#000000"
        self.fill(low, left, top, right, bottom, night)
        self.fill(high, left, top, right, top + (bottom - top) * self.random.randint(2, 4) // 8, night)

    def write(self, words, color, y, pixels):
        while picture_font(pixels).getlength(words) > CELL - 30:
            pixels -= 1
        for image in (self.day, self.night):
            at = (self.origin[0] + CELL // 2, self.origin[1] + y)
            ImageDraw.Draw(image).text(at, words, color, picture_font(pixels), anchor="mm")


def _draw_wall(canvas, color, pieces):
    canvas.fill(color, 0, 0, CELL, CELL)
    for x in range(0, CELL, BAY):
        for y in range(0, CELL, BAY):
            for ink, left, top, right, bottom in pieces:
                draw = canvas.fill if ink.startswith("#") else canvas.pane
                draw(ink, x + left, y + top, x + right, y + bottom)


def _draw_shop(canvas, name, color):
    canvas.fill("#e6e0d6", 0, 0, CELL, 128)
    canvas.fill(color, 6, 4, 250, 40, color)
    canvas.write(name, "#ffffff", 22, 32)
    canvas.fill("#2a2c34", 10, 48, 246, 128)
    for left, right, bottom in ((14, 102, 112), (108, 148, 126), (154, 242, 112)):
        canvas.pane("glass", left, 52, right, bottom, lit_share=1.0)
    for x in (22, 48, 74, 162, 188, 214):
        goods = canvas.random.choice(list(SHOPS.values()))
        canvas.fill(goods, x, canvas.random.randint(88, 100), x + 18, 112, goods)


def _draw_sign(canvas, color, ink, title, line):
    canvas.fill(color, 0, 0, CELL, 128, color)
    canvas.fill(ink, 5, 5, 251, 123, ink)
    canvas.fill(color, 8, 8, 248, 120, color)
    canvas.write(title, ink, 50, 62)
    canvas.write(line, ink, 97, 22)


def _material():
    canvas = _Canvas()
    for index, (name, wall) in enumerate(WALLS.items()):
        canvas.begin(name, index, 0, CELL)
        _draw_wall(canvas, *wall)
    for index, (name, color) in enumerate(SHOPS.items()):
        canvas.begin(name, index, 2 * CELL, CELL // 2)
        _draw_shop(canvas, name, color)
    for index, (name, sign) in enumerate(SIGNS.items()):
        canvas.begin(name, index, 3 * CELL, CELL // 2)
        _draw_sign(canvas, *sign)
    day, night = (png(image.quantize(256)) for image in (canvas.day, canvas.night))
    # All but dark until the game turns the emission up for the night.
    return Material("facades", texture=day, emissive="#020202", emissive_texture=night)


FACADES = _material()


def picture(name, width, height, share=(1.0, 1.0), tint="#ffffff"):
    """An upright quad standing on the origin and facing -z, that shows the top left `share` of a cell."""
    left, top, cell_width, cell_height = _cells[name]
    u0, u1 = (left + 1) / SIZE, (left + cell_width * share[0] - 1) / SIZE
    v0, v1 = (top + 1) / SIZE, (top + cell_height * share[1] - 1) / SIZE
    corners = [(-width / 2, 0, 0), (width / 2, 0, 0), (width / 2, height, 0), (-width / 2, height, 0)]
    return polygon(corners, (0, 0, -1), [(u0, v1), (u1, v1), (u1, v0), (u0, v0)]).paint(tint, FACADES)
