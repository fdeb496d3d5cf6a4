"""A hundred metres of highway under construction, and the roadside furniture that every environment has."""

import math
import random

from mathutils import noise
from PIL import Image, ImageDraw, ImageFilter

from kit import Material, Mesh, Node, Vector, box, export, grid, merge, png, polygon, rod, tube

from .buildings import block
from .glow import LAMP_GLOW, halo
from .nature import mottled

LENGTH = 100
ASPHALT_EDGE = 7.6
BARRIER = 7.8
LEFT, RIGHT = -1, 1
GROUND_COLUMNS = [ASPHALT_EDGE, 12, 16, 22, 30, 42, 58, 80, 110, 160, 450]

SHADOW_HALF_WIDTH = 12  # every environment's ground is level this far out
SHADOW_REACH = (-5, LENGTH + 25)  # shadows fall into the next patch too

ROAD = Material("road", color="#55565e", shader="road")
LAMPLIGHT = "#ffdca0"


def ramp(value, start, end):
    """Eases from 0 at `start` to 1 at `end`."""
    t = min(1.0, max(0.0, (value - start) / (end - start)))
    return t * t * (3 - 2 * t)


def level_quad(left, right, near, far, y=0.0):
    return polygon([(left, y, near), (right, y, near), (right, y, far), (left, y, far)], (0, 1, 0))


def ribbon(profile, colors, near=0, far=LENGTH):
    """A cross-section of (x, y) points drawn along the road, one colour for each segment, seen from the road's side."""
    strips = (polygon([(*start, near), (*start, far), (*end, far), (*end, near)]).paint(color)
              for start, end, color in zip(profile, profile[1:], colors))
    return merge(strips)


def guard_rail(post_color="#7c8490"):
    """For the right-hand side, as all the barriers are."""
    corrugation = [(0.07, 0.42), (0, 0.5), (0.07, 0.6), (0, 0.7), (0.07, 0.78), (0.08, 0.42)]
    profile = [(BARRIER + out, y) for out, y in corrugation]
    rail = ribbon(profile, ["#aab2be", "#d4dae2", "#98a0ae", "#e8ecf2", "#8890a0"])
    for z in range(2, LENGTH, 4):
        rail += rod((BARRIER + 0.17, 0, z), (BARRIER + 0.17, 0.76, z), 0.08, 4, caps=False).paint(post_color)
    for z in range(2, LENGTH, 20):
        rail += box((0.1, 0.14, 0.04), (BARRIER + 0.1, 0.86, z)).paint("#ff8a1c")
    return rail


def striped_kerb(first, second, every=5):
    profile = [(ASPHALT_EDGE, 0), (ASPHALT_EDGE + 0.05, 0.12), (BARRIER + 0.3, 0.12)]
    return merge(ribbon(profile, [second if z // every % 2 else first] * 2, z, z + every)
                 for z in range(0, LENGTH, every))


def wire(start, end, sag, steps=5):
    """The points of a cable that hangs between two ends."""
    return [Vector(start).lerp(end, i / steps) - Vector((0, sag * 4 * i / steps * (1 - i / steps), 0))
            for i in range(steps + 1)]


class Patch:
    """`height(patch, x, z)` is the lie of the land; built on `swell`, it matches any other patch's at both ends."""

    def __init__(self, environment, index, height):
        self.name = f"{environment}_{index}"
        self.index = index
        self.rng = random.Random(self.name)
        self.scenery = Mesh()
        self.night = Mesh()
        self.lamp_glow = Mesh()
        self.shadow_slant = (1.15, 0.6)  # metres along x and z for each metre of height; long enough to cross the lanes
        self._height = height
        # The first patch keeps both verges clear beside the drag race's start, where its stands go.
        self._taken = [(x, z, 5) for x in (-11, 11) for z in range(10, 35, 4)] if index == 0 else []

    def swell(self, x, z, size=45.0):
        """Rolling noise between about 0 and 1."""
        own = noise.noise((x / size, z / size, self.index * 7.3 + 3.1))
        shared = noise.noise((x / size, 0.37, 0.61))
        return 0.5 + 0.8 * (shared + (own - shared) * math.sin(math.pi * z / LENGTH))

    def height(self, x, z):
        return self._height(self, x, z)

    def add(self, mesh):
        self.scenery += mesh

    def ground(self, color, columns=GROUND_COLUMNS, side=None, mottle=0.07):
        """Faceted land on one side or both, coloured by color(point)."""
        for sign in (side,) if side else (LEFT, RIGHT):
            rows = [[(sign * x, self.height(sign * x, z), z) for x in columns] for z in range(0, LENGTH + 1, 10)]
            self.add(mottled(grid(rows, (0, 1, 0), smooth=0.0).paint(color), self.rng, mottle))

    def place(self, mesh, x, z, turn=0.0, room=0.0, y=None, night=None):
        """Stands a thing, and its glow by night, on the ground; `scatter` keeps `room` metres away from it."""
        at = (x, self.height(x, z) if y is None else y, z)
        self.add(mesh.rotate(y=turn).move(*at))
        if night:
            self.night += night.rotate(y=turn).move(*at)
        self._taken.append((x, z, room))

    def face_road(self, mesh, x, z, **options):
        self.place(mesh, x, z, turn=math.copysign(90, x), **options)

    def is_free(self, x, z):
        return all(math.dist((x, z), place) > room for *place, room in self._taken)

    def scatter(self, make, count, near, far, side=None, room=1.5, y=None):
        """Spreads up to `count` of make(rng) along one side or each, `near` to `far` from the road's middle."""
        for sign in (side,) if side else (LEFT, RIGHT):
            for i in range(count):
                x, z = sign * self.rng.uniform(near, far), (i + self.rng.uniform(0.15, 0.85)) * LENGTH / count
                if self.is_free(x, z):
                    self.place(make(self.rng), x, z, room=room, y=y)

    def street_lamps(self, color, extra=Mesh()):
        """They stand where the road's shader draws its pools of light; `extra` hangs on each right-hand pole."""
        path = [(8.5, 0, 0), (8.5, 7.2, 0), (8.1, 8.3, 0), (7.1, 8.8, 0), (5.8, 8.9, 0)]
        pole = tube(path, [0.14, 0.1, 0.08, 0.07, 0.06], 5, caps=False)
        pole += box((1.3, 0.18, 0.45), (5.4, 8.9, 0), taper=(0.8, 0.6))
        pole = (pole + block((0.4, 1.0, 0.4), (8.5, 0, 0), taper=(0.7, 0.7))).paint(color)
        pole += box((0.95, 0.1, 0.34), (5.35, 8.77, 0)).paint("#fff8e0") + extra
        glow = box((1.05, 0.2, 0.42), (5.35, 8.75, 0)).paint(LAMPLIGHT, LAMP_GLOW)
        glow += halo(2.3, LAMPLIGHT, 0.7).move(5.35, 8.7, -0.3)
        for z, turn in ((0, 0), (25, 180), (50, 0), (75, 180)):
            self.add(pole.rotate(y=turn).move(z=z))
            self.lamp_glow += (glow.mirrored() if turn else glow).move(z=z)
            self._taken.append((-8.5 if turn else 8.5, z, 2.5))

    def _sun_shadows(self):
        """What the scenery throws on the road on a clear day, as one translucent picture."""
        width, length, samples = 192, 1024, 2
        near, far = SHADOW_REACH

        def uv(point):
            x, z = point.x + self.shadow_slant[0] * point.y, point.z + self.shadow_slant[1] * point.y
            return (x / SHADOW_HALF_WIDTH + 1) / 2, (z - near) / (far - near)

        mask = Image.new("L", (width * samples, length * samples))
        draw = ImageDraw.Draw(mask)
        for face in self.scenery.faces:
            if face.centre.y > 0.2 and abs(face.centre.x) < 45:
                draw.polygon([(u * mask.width, v * mask.height) for u, v in map(uv, face.points)], 255)
        draw.rectangle((0, 0, *mask.size), outline=0, width=8)
        mask = mask.reduce(samples).filter(ImageFilter.GaussianBlur(0.7))
        image = Image.new("RGBA", mask.size, "#0a1030")
        image.putalpha(mask.point(lambda value: value // 16 * 8))
        material = Material(f"{self.name}_shadows", texture=png(image), alpha="BLEND", shader="unlit")
        sheet = level_quad(-SHADOW_HALF_WIDTH, SHADOW_HALF_WIDTH, near, far).uv(uv)
        return sheet.move(y=0.015).paint(material=material)

    def export(self):
        root = Node(self.name)
        root.add("roadMesh", level_quad(-ASPHALT_EDGE, ASPHALT_EDGE, 0, LENGTH).paint(material=ROAD))
        # Near things first, so that the depth test spares shading what they hide.
        root.add("scenery", Mesh(sorted(self.scenery.faces, key=lambda face: face.centre.z + 3 * abs(face.centre.x))))
        root.add("dayPatch", self._sun_shadows())
        root.add("nightPatch", self.night)
        root.add("lightPoles", self.lamp_glow)
        export(root, f"road/{self.name}")
