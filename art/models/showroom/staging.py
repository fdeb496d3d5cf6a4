"""What both stages share: their nodes, their turntable and their baked lighting."""

from typing import NamedTuple

from mathutils.bvhtree import BVHTree

from kit import Material, Mesh, Node, Vector, arc, grid, lathe, mix, rgb

# The rooms carry their light in their vertex colours, so the scene's own light is free to flatter the bike.
BAKED = Material("stageLit", shader="unlit")
NEON = Material("stageNeon", "#5ae6ff", shader="unlit")
GLOW = Material("stageGlow", shader="unlit", additive=True, double_sided=True)

DECK_HEIGHT, DECK_RADIUS = 0.1, 1.6
BIKE_HEADING = 118  # degrees: a front three-quarter view before the table has turned


class Lamp(NamedTuple):
    position: tuple
    colour: str
    power: float
    reach: float  # metres at which its light has halved


def lit(mesh, lamps, ambient):
    """`mesh` with the lamps' light and shadows multiplied into its colours."""
    tree = BVHTree.FromPolygons(*mesh.welded())

    def light_at(point, normal):
        total = Vector(rgb(ambient)[:3]) * (1 + 0.3 * normal.y)
        for lamp in lamps:
            toward = Vector(lamp.position) - point
            facing = normal.dot(toward.normalized())
            if facing > 0:
                shadowed = tree.ray_cast(point + normal * 0.03, toward, toward.length - 0.1)[0] is not None
                strength = lamp.power * (0.25 + 0.75 * facing) / (1 + (toward.length / lamp.reach) ** 3)
                total += Vector(rgb(lamp.colour)[:3]) * strength * (0.35 if shadowed else 1)
        return total

    def shaded(face):
        colours = ((*(Vector(colour[:3]) * light_at(point, face.normal)), 1.0)
                   for point, colour in zip(face.points, face.colors))
        return face._replace(colors=tuple(colours), material=BAKED)

    return Mesh(map(shaded, mesh.occlude(0.6, 0.55).faces))


def halo(inner, outer, colour, strength, sides=32):
    """A flat ring of glow on y = 0 that fades from the radius `inner` to `outer`."""
    radii = [inner + (outer - inner) * i / 4 for i in range(5)]
    rings = [[(x, 0, z) for x, z in arc(radius, steps=sides)] for radius in radii]
    sheet = grid([ring + ring[:1] for ring in rings], facing=(0, 1, 0))
    return sheet.paint(lambda point: rgb(colour, strength * ((outer - point.length) / (outer - inner)) ** 2), GLOW)


def beam(top, top_radius, foot_radius, length, colour, strength):
    """A shaft of light that fades on its way down from `top`."""
    cone = lathe([(top_radius, 0), (foot_radius, -length)], 16, caps=False)
    return cone.paint(lambda point: rgb(colour, strength * (1 + point.y / length)), GLOW).move(*top)


def turntable(deck_colour, rim_colour):
    def deck_shade(point):
        """The bike's soft shadow is part of the deck, and turns with it."""
        from_wheel_line = Vector((point.x, max(0.0, abs(point.z) - 0.72))).length
        return mix(mix(deck_colour, "#000000", 0.88), deck_colour, (from_wheel_line / 0.55) ** 1.5)

    def band(profile):
        return lathe(profile, 48, caps=False)

    # Rows across the disc, rather than rings, follow the long shadow without streaks.
    rows = [[(x * i / 8, DECK_HEIGHT, z) for i in range(-8, 9)] for x, z in arc(1.49, -90, 90, 28)]
    deck = grid(rows, facing=(0, 1, 0)).paint(deck_shade, BAKED)
    neon = band([(1.52, 0.09), (1.51, 0.106), (1.47, 0.106), (1.46, 0.09)]).paint(material=NEON)
    rim = band([(DECK_RADIUS + 0.05, 0), (DECK_RADIUS, 0.085), (1.5, DECK_HEIGHT)])
    rim = rim.paint(lambda point: mix("#0c0d12", rim_colour, point.y / DECK_HEIGHT + 0.15), BAKED)
    lights = band([(DECK_RADIUS + 0.04, 0.028), (DECK_RADIUS + 0.022, 0.06)]).paint(material=NEON)
    return deck + neon + rim + Mesh(lights.faces[::2])


def stage(name, room, deck):
    root = Node(name, room)
    root.add("turntable", deck.rotate(y=BIKE_HEADING)).add("bikeMount", None, (0, DECK_HEIGHT, 0), (0, BIKE_HEADING, 0))
    root.add("riderSpot", None, (2.0, 0, 0.7), (0, 205, 0))
    root.add("camera", None, (0, 1.3, -4.1), (8, 0, 0))
    return root
