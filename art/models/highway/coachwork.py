"""A traffic vehicle under construction: a lower hull and a cabin, dressed with glass, lamps and trim."""

import math

from kit import (Material, Mesh, Node, arc, box, cut, cylinder, decal, grid, lathe, loft, merge, mix, polygon, rgb,
                 rounded_rectangle)

from .glow import LAMP_GLOW, halo, light_pool

PAINT = Material("paint", color="#2f7df0", metallic=0.15, roughness=0.3)
GLOSS = Material("vehicle_gloss", metallic=0.1, roughness=0.3)
SHADOW = Material("car_shadow", alpha="BLEND", shader="unlit")

BLACK = "#16181d"
PLASTIC = "#2c3038"
CHROME = "#d9dee6"
WHITE = "#f6f7f9"
RED = "#ff2418"
BLUE = "#2468ff"
AMBER = "#ffa010"
HEADLAMP = "#fff2cc"


def panel(left, right, low, high, radius=0.0):
    """A rectangular outline for a marking."""
    if radius:
        return rounded_rectangle(abs(right - left), high - low, radius, 1, ((left + right) / 2, (low + high) / 2))
    return [(left, low), (right, low), (right, high), (left, high)]


def hull(stations, shoulder=0.12):
    """A body through (z, half width, bottom, top) stations, with rounded shoulders and tucked-in sills."""
    def section(z, half, bottom, top):
        side = [(half - 0.05, bottom), (half, bottom + 0.3 * (top - bottom)), (half - 0.015, top - shoulder),
                (half - shoulder * 0.8, top - 0.02), (half * 0.45, top + 0.015)]
        return [(x, y, z) for x, y in side] + [(-x, y, z) for x, y in reversed(side)]

    return loft([section(*station) for station in stations], smooth=42)


def cabin(base, roof, corner=0.14):
    """A greenhouse between two levels, each (y, half width, rear z, front z), under a gently domed roof."""
    def ring(y, half, rear, front):
        outline = rounded_rectangle(2 * half, front - rear, corner, 2, (0, (rear + front) / 2))
        return [(x, y, z) for x, z in outline]

    y, half, rear, front = roof
    edge = (y + 0.055, half - 0.06, rear + 0.11, front - 0.11)
    crown = (y + 0.085, half - 0.25, rear + 0.35, front - 0.35)
    return loft([ring(*level) for level in (base, roof, edge, crown)], smooth=55)


def glazed(pane):
    """Colours a pane like glass that mirrors the sky toward its top."""
    low, high = pane.bounds()
    return pane.paint(lambda point: mix("#0e1622", "#3d6488", (point.y - low.y) / (high.y - low.y)), GLOSS)


def wheel(radius, width, rim_color):
    """A right-hand wheel about the origin, its outer face at x = 0."""
    rim = radius * 0.66
    tyre = lathe([(radius, -width), (radius, -0.04), (radius * 0.9, 0), (rim, -0.005)], 12, "x").paint("#1c1d21")
    dish = polygon([(0.004, y, z) for z, y in arc(rim, steps=12)], facing=(1, 0, 0)).paint(rim_color)
    gap = polygon([(0.012, rim * 0.3, 0), (0.012, rim * 0.8, -rim * 0.3), (0.012, rim * 0.8, rim * 0.3)], (1, 0, 0))
    return tyre + dish + merge(gap.rotate(x=angle) for angle in range(0, 360, 72)).paint(BLACK)


class Vehicle:
    """`livery` is a fixed colour; without one the body takes the recolourable paint."""

    def __init__(self, name, body, top, axles, wheel_radius=0.34, livery=None, top_livery=None, rims=CHROME):
        self.name = name
        self.body = body
        self.top = top
        self.axles = axles
        self.wheel_radius = wheel_radius
        self.rims = rims
        self.livery = livery
        self.top_livery = top_livery
        low, high = body.bounds()
        self.half_width, self.floor, self.rear, self.front = high.x, low.y, low.z, high.z
        self.fittings = Mesh()
        self.lights = {}

    def painted(self, mesh, livery=None):
        livery = livery or self.livery
        return mesh.paint(livery, GLOSS) if livery else mesh.paint("#ffffff", PAINT)

    def fit(self, mesh, color=None):
        """Adds a piece in `color`, or in the body's own."""
        self.fittings += mesh.paint(color, GLOSS) if color else self.painted(mesh)

    def _marking(self, outline, side, layer, on):
        marking = decal(on or self.body, outline, side, 0.012 * layer)
        return marking.both_sides() if side == "right" else marking

    def mark(self, outline, side, color, layer=1, on=None, pair=False):
        """Paints an outline on the body (or `on`); "right" marks both flanks, `pair` mirrors any other."""
        marking = self._marking(outline, side, layer, on)
        self.fit(marking.both_sides() if pair else marking, color)

    def window(self, outline, side, on=None):
        self.fittings += glazed(self._marking(outline, side, 1.5, on or self.top))

    def _light(self, name, mesh):
        self.lights[name] = self.lights.get(name, Mesh()) + mesh

    def _lamp(self, outline, side, lens_color, color, glow):
        """Fits a pair of lenses and returns the right one's lit look."""
        surface = self.body + self.top
        self.mark(outline, side, lens_color, 2, surface, pair=True)
        lit = decal(surface, outline, side, 0.04).paint(color, LAMP_GLOW)
        low, high = lit.bounds()
        z = high.z + 0.12 if side == "front" else low.z - 0.12
        return lit + halo(glow, color, sides=8).move((low.x + high.x) / 2, (low.y + high.y) / 2, z)

    def head_lamps(self, outline, signal):
        self._light("headLights", self._lamp(outline, "front", "#e4f0fa", HEADLAMP, 0.65).both_sides())
        self._light("headLights", light_pool(4.2, 12, HEADLAMP).move(0, 0.05, self.front + 4.5))
        self._signals(signal, "front")

    def tail_lamps(self, outline, signal):
        self._light("brakeLights", self._lamp(outline, "back", "#c0121a", RED, 0.5).both_sides())
        self._signals(signal, "back")

    def _signals(self, outline, side):
        lit = self._lamp(outline, side, "#e87a14", "#ff7008", 0.55)
        self._light("rightSignal", lit)
        self._light("leftSignal", lit.mirrored())

    def light_bar(self, y, z, half=0.58, colors=(RED, BLUE)):
        self.fit(box((2 * half + 0.06, 0.06, 0.3), (0, y + 0.03, z)), BLACK)
        self.fit(box((0.24, 0.12, 0.24), (0, y + 0.12, z)), WHITE)
        for name, side, color in (("beaconLeft", -1, colors[0]), ("beaconRight", 1, colors[1])):
            centre = (side * (half + 0.12) / 2, y + 0.13, z)
            self.fit(box((half - 0.12, 0.14, 0.27), centre, taper=(0.92, 0.7)), color)
            lit = box((half - 0.08, 0.18, 0.31), centre).paint(color, LAMP_GLOW)
            self._light(name, lit + halo(0.9, color, 0.8).move(*centre))

    def bumpers(self, y, color=PLASTIC, height=0.16):
        for z in (self.rear + 0.09, self.front - 0.09):
            self.fit(box((2 * self.half_width - 0.1, height, 0.32), (0, y, z), bevel=0.045), color)

    def plates(self, rear_y, front_y, color=WHITE):
        for y, z, outward in ((rear_y, self.rear - 0.03, -1), (front_y, self.front + 0.08, 1)):
            self.fit(box((0.46, 0.13, 0.02), (0, y, z)), color)
            for x in (-0.16, -0.09, 0.02, 0.09, 0.16):
                figure = [(u, v, z + outward * 0.018) for u, v in panel(x - 0.02, x + 0.02, y - 0.035, y + 0.035)]
                self.fit(polygon(figure, (0, 0, outward)), "#27304a")

    def grille(self, half, low, high, bars=2):
        self.mark(panel(-half, half, low, high, 0.03), "front", BLACK)
        for bar in range(bars):
            y = low + (high - low) * (bar + 1) / (bars + 1)
            self.mark(panel(-half + 0.03, half - 0.03, y - 0.012, y + 0.012), "front", CHROME, 2)

    def mirrors(self, y, z, height=0.11, color=None):
        x = self.half_width + 0.04
        self.fit(box((0.2, height, 0.1), (x, y, z), taper=(0.85, 0.7)).both_sides(), color)
        glass = [(u, v, z - 0.056) for u, v in panel(x - 0.07, x + 0.07, y - height * 0.35, y + height * 0.35)]
        self.fit(polygon(glass, (0, 0, -1)).both_sides(), "#9fc0dc")

    def doors(self, seams, low, high):
        """Seams at each z, with a handle ahead of all but the foremost."""
        for z in seams:
            self.mark(panel(z - 0.008, z + 0.008, low, high), "right", PLASTIC, 1.5)
        for z in seams[:-1]:
            self.mark(panel(z + 0.08, z + 0.26, high - 0.1, high - 0.065), "right", CHROME, 1.5)

    def exhausts(self, *places):
        for x in places:
            at = (x, self.floor + 0.04, self.rear + 0.04)
            self.fit(cylinder(0.05, 0.2, "z", at, sides=6), CHROME)
            self.fit(polygon([(u, v, self.rear - 0.066) for u, v in arc(0.036, steps=6, centre=at)], (0, 0, -1)), BLACK)

    def _arched_body(self):
        radius = self.wheel_radius + 0.06
        wells = merge(cylinder(radius, 4, "x", (0, self.wheel_radius, z), sides=14) for z in self.axles)
        body = self.painted(cut(self.body, wells)).shade_height(self.floor, self.floor + 0.5)

        def in_well(face):
            near = any(math.dist(face.centre.yz, (self.wheel_radius, z)) < radius for z in self.axles)
            return near and abs(face.normal.x) < 0.1

        body = body.paint(BLACK, GLOSS, where=in_well)
        for z in self.axles:
            lip = [[(x, y, along) for along, y in arc(size, -12, 192, 8, (z, self.wheel_radius))]
                   for x, size in ((self.half_width - 0.05, radius + 0.06), (self.half_width + 0.02, radius + 0.03),
                                   (self.half_width + 0.02, radius - 0.02))]
            body += self.painted(grid(lip, facing=(1, 0, 0)).both_sides()).shade(lambda *_: 0.7)
        length = self.axles[-1] - self.axles[0] + 2 * radius
        middle = (0, self.wheel_radius * 1.35, (self.axles[0] + self.axles[-1]) / 2)
        return body + box((2 * self.half_width - 0.6, self.wheel_radius * 1.7, length), middle).paint(BLACK, GLOSS)

    def _shadow(self):
        """Lies flat with its local y along the car and is scaled in metres, so that the game can lengthen it."""
        width, length = 2 * self.half_width + 0.8, self.front - self.rear + 0.9
        rings = [rounded_rectangle(width - inset, length - inset, corner) for inset, corner in ((0, 0.7), (1.0, 0.25))]
        outer, inner = ([(x, 0.03, z) for x, z in ring] for ring in rings)
        rim = grid([outer + outer[:1], inner + inner[:1]], facing=(0, 1, 0))

        def darkness(point):
            inside = abs(point.x) < width / 2 - 0.49 and abs(point.z) < length / 2 - 0.49
            return rgb("#04060c", 0.78 if inside else 0.0)

        blob = (rim + polygon(inner, (0, 1, 0))).paint(darkness, SHADOW)
        return Node("Shadow", blob, (0, 0.03, 0), (90, 0, 0), (width, length, 1))

    def assemble(self):
        root = Node(self.name)
        root.add("body", self._arched_body() + self.painted(self.top, self.top_livery) + self.fittings)
        for name, z in zip(("rearWheels", "frontWheels"), self.axles):
            right = wheel(self.wheel_radius, self.wheel_radius * 0.8, self.rims)
            axle = right.move(self.half_width, self.wheel_radius, z).both_sides()
            root.add(name, axle, (0, self.wheel_radius, z))
        root.add(self._shadow())
        for name, mesh in self.lights.items():
            low, high = mesh.bounds()
            root.add(name, mesh, pivot=(low + high) / 2)
        return root
