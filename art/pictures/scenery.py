"""Illustrated views down the highway: the menus' cards, the level pictures, the splash and the house adverts."""

import random
from dataclasses import dataclass


@dataclass
class Mood:
    sky: tuple  # zenith, middle, horizon
    light: tuple  # multiplies the land's red, green and blue
    sun: str = ""
    haze: float = 0.0


MOODS = {
    "sunny": Mood(("#1273e8", "#4cb8ff", "#d0f4ff"), (1, 1, 1), "#fffbe0"),
    "evening": Mood(("#35207c", "#f0487c", "#ffc44c"), (0.95, 0.66, 0.7), "#fff0a0"),
    "night": Mood(("#050922", "#14225e", "#4648a8"), (0.36, 0.42, 0.72), "#e8f0ff"),
    "fog": Mood(("#8fa2ba", "#bcc9d8", "#e2e9f0"), (0.85, 0.9, 0.95), haze=0.9),
    "rain": Mood(("#232e48", "#47597a", "#8498b4"), (0.55, 0.64, 0.78), haze=0.4),
}
GROUNDS = {"beach": "#f8dc94", "city": "#7c86a4", "desert": "#f0a24c", "snow": "#eef6ff"}
CARD_MOODS = {"beach": "sunny", "city": "night", "desert": "evening", "snow": "sunny"}
PROPS = {"beach": ("palm", 9), "city": ("streetLamp", 8), "desert": ("cactus", 6), "snow": ("pine", 9)}
TRAFFIC = [(5.0, 21, "#ffc424"), (-1.9, 30, "#f4f7ff"), (-5, 12, "#22b8f0")]  # x, z, paint
EYE_HEIGHT = 3.4  # metres


def place(shape, x, y, scale, extra="", turn=0):
    return f'<use href="#{shape}" transform="translate({x:.1f} {y:.1f}) rotate({turn}) scale({scale:.3f})" {extra}/>'


def polygon(points, fill, extra=""):
    corners = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{corners}" fill="{fill}" {extra}/>'


def rect(x, y, width, height, fill, extra=""):
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{width:.1f}" height="{height:.1f}" fill="{fill}" {extra}/>'


def gradient(name, colours):
    stops = "".join(f'<stop offset="{i / (len(colours) - 1)}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>'


class View:
    """One-point perspective from above the road's middle; x, y and z are metres."""

    def __init__(self, width, height, environment, mood, centre=0.5, horizon=0.46):
        self.width, self.height = width, height
        self.environment, self.mood_name, self.mood = environment, mood, MOODS[mood]
        self.centre, self.horizon = width * centre, height * horizon
        self.focal = min(width, height * 1.15) * 0.62
        self.unit = self.focal / 320  # sizes the things that stand on the horizon
        self.random = random.Random(7)

    def at(self, x, z, y=0):
        return self.centre + x * self.focal / z, self.horizon + (EYE_HEIGHT - y) * self.focal / z

    def strip(self, left, right, fill, near=1.0, far=900):
        return polygon([self.at(left, near), self.at(right, near), self.at(right, far), self.at(left, far)], fill)

    def wall(self, x, near, far, low, high, fill):
        return polygon([self.at(x, near, low), self.at(x, far, low), self.at(x, far, high), self.at(x, near, high)], fill)

    def stand(self, shape, x, z, metres, extra=""):
        """Places a shape whose drawing is 100 units to `metres`."""
        return place(shape, *self.at(x, z), metres * self.focal / z / 100, extra)

    def sky(self):
        parts = [gradient("sky", self.mood.sky), rect(0, 0, self.width, self.horizon + 1, "url(#sky)")]
        if self.mood_name == "night":
            for _ in range(40):
                x, y = self.random.uniform(0, self.width), self.random.uniform(0, self.horizon * 0.7)
                parts.append(place("twinkle", x, y, self.random.uniform(0.1, 0.4) * self.unit))
        if self.mood.sun:
            low = self.mood_name == "evening"
            x = self.centre - (20 if low else 110) * self.unit
            y, radius = (self.horizon * 0.8, 74 * self.unit) if low else (self.horizon * 0.3, 28 * self.unit)
            parts.append(f'<circle cx="{x}" cy="{y}" r="{radius * 3.2}" fill="url(#halo)" opacity=".7"/>'
                         f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{self.mood.sun}"/>')
        opacity = 0.92 if self.mood_name == "sunny" else 0.16
        for x, y, size in [(0.12, 0.56, 0.9), (0.74, 0.3, 1.2), (0.95, 0.62, 0.7)]:
            parts.append(place("puff", x * self.width, y * self.horizon, size * self.unit, f'opacity="{opacity}"'))
        return "".join(parts)

    def skyline(self):
        parts = []
        x = -30 * self.unit
        while x < self.width:
            span, tall = self.random.uniform(110, 190) * self.unit, self.random.uniform(60, 125) * self.unit
            parts.append(self.landmark(x, span, tall))
            x += span * {"city": 0.22, "desert": 1.05, "snow": 0.55, "beach": 0.6}[self.environment]
        return "".join(parts)

    def landmark(self, x, span, tall):
        def outline(fill, *corners):
            return polygon([(x + u * span, self.horizon + 1 - v * tall) for u, v in corners], fill)

        if self.environment == "city":
            return outline(self.random.choice(["#7c9cd8", "#6884c4"]), (0, 0), (0, 1.2), (0.25, 1.2), (0.25, 0))
        if self.environment == "desert":
            return (outline("#d4603a", (0, 0), (0.2, 0.35), (0.25, 0.85), (0.7, 0.85), (0.76, 0.35), (1, 0))
                    + outline("#a8442e", (0.55, 0), (0.56, 0.85), (0.7, 0.85), (0.76, 0.35), (1, 0)))
        if self.environment == "snow":
            return (outline("#7ea2dc", (-0.3, 0), (0.5, 1.3), (1.3, 0))
                    + outline("#fff", (0.19, 0.8), (0.5, 1.3), (0.81, 0.8), (0.62, 0.88), (0.5, 0.68), (0.38, 0.9)))
        if x < self.centre - 40 * self.unit:
            return ""  # open sea
        return outline(self.random.choice(["#36b078", "#249868"]), (0, 0), (0.3, 0.5), (0.55, 0.65), (0.9, 0.4), (1.3, 0))

    def towers(self):
        """The walls along a city street, and their windows apart, which keep their light after dark."""
        walls, windows = [], []
        lit = "#ffe08a" if self.mood_name in ("evening", "night", "rain") else "#d4f0ff"
        for z in range(94, 5, -11):
            for side in (-1, 1):
                tall = self.random.choice([13, 17, 21, 25])
                paint = self.random.choice(["#4a5ca8", "#3a4888", "#6a5cb0", "#3c74b4"])
                walls.append(self.wall(13 * side, z, z + 11, 0, tall, paint))
                corners = [self.at(13 * side, z), self.at(13 * side, z, tall), self.at(24 * side, z, tall),
                           self.at(24 * side, z)]
                walls.append(polygon(corners, "#2c3670"))
                windows += [self.wall(13 * side, z + along, z + along + 1.6, up, up + 1.5, lit)
                            for along in (1.2, 4.5, 7.8) for up in range(5, tall - 2, 3) if self.random.random() < 0.7]
        return "".join(walls), "".join(windows)

    def road(self, two_way):
        parts = [rect(0, self.horizon, self.width, self.height, GROUNDS[self.environment])]
        if self.environment == "beach":
            parts += [self.strip(-9000, -13, "#fff"), self.strip(-9000, -14, "#2cd8dc"), self.strip(-9000, -26, "#129ce0")]
        parts += [self.strip(-7.6, 7.6, "#3a4160"), self.strip(-7.2, -7, "#fff"), self.strip(7, 7.2, "#fff")]
        if two_way:
            parts += [self.strip(-0.28, -0.1, "#ffc424"), self.strip(0.1, 0.28, "#ffc424")]
        for x in (-3.5, 3.5) if two_way else (-3.5, 0, 3.5):
            parts += [self.strip(x - 0.1, x + 0.1, "#fff", z, z + 2) for z in range(2, 90, 4)]
        for x in (-7.8, 7.8):
            parts += [self.wall(x, z, z + 0.2, 0, 0.8, "#566080") for z in range(2, 60, 2)]
            parts.append(self.wall(x, 1, 900, 0.5, 0.95, "#d0daee"))
        return "".join(parts)

    def props(self):
        shape, metres = PROPS[self.environment]
        parts = []
        for z in (80, 60, 44, 32, 23, 16, 11):
            left = self.stand(shape, -9.6, z, metres * self.random.uniform(0.9, 1.1))
            mirrored = self.stand(shape, -9.6, z * 1.15, metres)
            parts += [left, f'<g transform="translate({2 * self.centre} 0) scale(-1 1)">{mirrored}</g>']
        return "".join(parts)

    def weather(self):
        parts = []
        if self.mood.haze:
            parts.append(f'<ellipse cx="{self.centre}" cy="{self.horizon}" rx="{self.width * 1.6}" '
                         f'ry="{self.height * 0.8}" fill="url(#halo)" opacity="{self.mood.haze}"/>')
        for _ in range(90 if self.mood_name == "rain" else 0):
            x, y = self.random.uniform(0, self.width), self.random.uniform(0, self.height)
            parts.append(f'<path d="M{x} {y}l-5 20" stroke="#dceaff" stroke-opacity=".5"/>')
        return "".join(parts)

    def rider(self, x=0.9, z=4.6, paint="#ff6a1a", lean=9):
        foot, scale = self.at(x, z), 1.3 * self.focal / z / 100
        shadow = f'<ellipse cx="{foot[0]}" cy="{foot[1]}" rx="{60 * scale}" ry="{11 * scale}" opacity=".4"/>'
        return shadow + place("riderRear", *foot, scale, f'color="{paint}"', lean)

    def gantry(self, z=13):
        (left, top), (right, foot) = self.at(-8, z, 8.4), self.at(8, z)
        cell = (right - left) / 20
        posts = rect(left - cell / 2, top, cell / 2, foot - top, "#d0daee") + rect(right, top, cell / 2, foot - top, "#d0daee")
        return posts + "".join(rect(left + i * cell, top + j * cell, cell + 0.4, cell, "#fff" if (i + j) % 2 else "#10131f")
                               for i in range(20) for j in range(3))

    def draw(self, front="", two_way=False, traffic=TRAFFIC):
        red, green, blue = self.mood.light
        walls, windows = self.towers() if self.environment == "city" else ("", "")
        cars = "".join(self.stand("carComing" if two_way and x < 0 else "carLeaving", x, z, 2.7, f'color="{paint}"')
                       for x, z, paint in sorted(traffic, key=lambda car: -car[1]))
        light = (f'<filter id="light" color-interpolation-filters="sRGB" filterUnits="userSpaceOnUse" x="0" y="0" '
                 f'width="{self.width}" height="{self.height}"><feColorMatrix '
                 f'values="{red} 0 0 0 0 0 {green} 0 0 0 0 0 {blue} 0 0 0 0 0 1 0"/></filter>')
        body = (light + self.sky() + f'<g filter="url(#light)">{self.skyline()}{self.road(two_way)}{walls}</g>'
                + windows + f'<g filter="url(#light)">{self.props()}</g>' + cars + self.weather() + front)
        return self.width, self.height, body


def card(environment, mood, horizon=0.42):
    return View(480, 600, environment, mood, horizon=horizon)


def lane_arrow(view, x, direction, colour):
    tail, neck, tip = (4.6, 6.6, 9.5) if direction > 0 else (9.5, 6.0, 4.6)
    outline = [(-0.45, tail), (-0.45, neck), (-1.2, neck), (0, tip), (1.2, neck), (0.45, neck), (0.45, tail)]
    return polygon([view.at(x + across, z) for across, z in outline], colour)


def speed_lines(width, height, colour, count=26):
    scatter = random.Random(3)
    return "".join(rect(scatter.uniform(-100, width), scatter.uniform(0, height), scatter.uniform(90, 320),
                        scatter.uniform(2, 6), colour, 'rx="3" opacity=".25"') for _ in range(count))


def arena(width, height):
    view = View(width, height, "city", "night", horizon=0.42)
    floor = [view.strip(x - 0.04, x + 0.04, "#2a58d8") for x in range(-60, 61, 3)]
    floor += [view.strip(-900, 900, "#2a58d8", z, z * 1.012) for z in range(3, 60, 2)]
    trails = (view.wall(-4, 2, 60, 0, 1.7, "#ff3cb4") + view.wall(5.5, 2, 40, 0, 1.7, "#22e0ff"))
    x, y = view.at(-0.9, 12)
    flag = (f'<circle cx="{x}" cy="{y - 130}" r="150" fill="url(#halo)" opacity=".5"/>'
            f'<path d="M{x} {y}v-190" stroke="#fff" stroke-width="6"/>'
            f'<path d="M{x} {y - 190}c40-20 60 20 104 0v66c-44 20-64-20-104 0z" fill="url(#gold)"/>')
    return width, height, (gradient("dusk", ("#08062a", "#3a1488", "#e038c0")) + rect(0, 0, width, view.horizon, "url(#dusk)")
                           + rect(0, view.horizon, width, height, "#0a0c30") + "".join(floor)
                           + f'<g filter="url(#blur)">{trails}</g><g opacity=".6">{trails}</g>'
                           + flag + view.rider(paint="#22e0ff"))


def mode_cards():
    view = card("beach", "sunny")
    yield "career", view.draw(view.gantry() + view.rider())
    view = card("desert", "evening")
    loop = ('<path d="M240 96c-46-70-100-42-100 0s54 70 100 0 100-42 100 0-54 70-100 0z" fill="none" stroke="#fff" '
            'stroke-width="20" filter="url(#lifted)"/>')
    yield "endless", view.draw(loop + view.rider(-0.9, paint="#22b8f0", lean=-10), traffic=TRAFFIC[:2])
    view = card("snow", "sunny")
    watch = ('<g filter="url(#lifted)"><path d="M222 26h36m-18 0v24" stroke="#ff6a1a" stroke-width="14"/>'
             '<circle cx="240" cy="112" r="62" fill="#fff" stroke="#10204c" stroke-width="12"/>'
             '<path d="M240 112V64a48 48 0 0 1 42 72z" fill="#ff6a1a"/></g>')
    yield "time_trial", view.draw(watch + view.rider(paint="#32d066"))
    view = card("city", "night")
    lamps = rect(120, 56, 240, 84, "#080d1e", 'rx="20" stroke="#8494b8" stroke-width="4"')
    for x, colour in ((166, "#ff3048"), (240, "#ffc424"), (314, "#32f070")):
        lamps += f'<circle cx="{x}" cy="98" r="32" fill="{colour}" filter="url(#blur)"/><circle cx="{x}" cy="98" r="26" fill="{colour}"/>'
    yield "drag_race", view.draw(lamps + view.rider(-1.9, 6, "#c04dff", 0) + view.rider(1.7, 5.2, lean=0), traffic=[])
    yield "arena", arena(480, 600)


def way_cards():
    view = card("beach", "sunny")
    yield "one_way", view.draw(lane_arrow(view, -1.75, 1, "#3ce878") + lane_arrow(view, 1.75, 1, "#3ce878"))
    view = card("desert", "sunny")
    yield "two_way", view.draw(lane_arrow(view, -1.75, -1, "#ff4458") + lane_arrow(view, 1.75, 1, "#3ce878"), True)


def advert(colours, headline, line, picture):
    words = 'font-family="Bebas Neue" font-weight="bold" transform="skewX(-10)" fill="#fff" filter="url(#lifted)"'
    rows = "".join(f'<text x="{102 + 22 * i}" y="{250 + 122 * i}" font-size="124" {words}>{row}</text>'
                   for i, row in enumerate(headline))
    return 1120, 630, (gradient("wash", colours) + rect(0, 0, 1120, 630, "url(#wash)") + speed_lines(1120, 630, "#fff")
                       + picture + rows + '<g transform="translate(72 60) skewX(-16) scale(.36)">'
                       '<use href="#wordmark" fill="#fff"/></g>'
                       f'<text x="60" y="446" font-family="Play" font-weight="bold" font-size="32" fill="#fff">{line}</text>')


def adverts():
    glow = '<circle cx="830" cy="330" r="380" fill="url(#halo)" opacity=".6"/>'
    yield "garage", advert(("#ff9a1e", "#d81c48"), ("FIND YOUR", "NEXT RIDE"), "New bikes wait in the garage",
                           glow + place("bikeSide", 560, 160, 1.36, 'color="#22c8f5"'))
    yield "drag_race", advert(("#18b4f0", "#1a2a98"), ("TEN RIVALS.", "ONE CROWN."), "Climb the drag race ladder",
                              glow + place("riderSide", 530, 290, 1.25, 'color="#ffc424"', -20))
    coins = "".join(place("coinStack", x, y, 2) for x, y in ((840, 400), (840, 310), (840, 220), (700, 460), (980, 440)))
    yield "daily", advert(("#b04cf8", "#34148c"), ("RIDE DAILY.", "EARN MORE."), "A new reward every day",
                          glow + coins + place("coinFace", 850, 450, 2))


def pictures():
    for name, picture in [*mode_cards(), *way_cards()]:
        yield f"ui/cards/{name}", picture
    for environment in GROUNDS:
        yield f"ui/cards/{environment}", card(environment, CARD_MOODS[environment], 0.58).draw()
        for mood in MOODS:
            yield f"ui/levels/{environment}_{mood}", View(384, 240, environment, mood, horizon=0.55).draw()
    for name, picture in adverts():
        yield f"ui/adverts/{name}", picture
    view = View(1920, 1080, "beach", "evening", horizon=0.56)
    yield "ui/splash", view.draw(view.rider(2.6, 6.3, lean=12))
