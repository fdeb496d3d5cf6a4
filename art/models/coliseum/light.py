"""Everything in an arena shines by itself. These are its materials, and the bands that most of it is made of."""

from kit import Material, Vector, merge, polygon, rgb

from .layout import grown, sides

SOLID = Material("arenaSolid", shader="unlit")
GLOW = Material("arenaGlow", shader="unlit", additive=True, double_sided=True)
DECAL_HEIGHT = 0.04


def lifted(point, height):
    return Vector((point[0], height, point[1]))


def band(loop, lower, upper, material, tile=None):
    """A strip all round an outline. `lower` and `upper` are its two edges: (distance outward, height, colour).

    It faces outward where it rises and upward where it runs inward. A texture repeats about every `tile` metres.
    """
    pieces = []
    for (a, b), (d, c) in zip(sides(grown(loop, lower[0])), sides(grown(loop, upper[0]))):
        repeats = max(1, round((b - a).length / tile)) if tile else 1
        piece = polygon([lifted(a, lower[1]), lifted(b, lower[1]), lifted(c, upper[1]), lifted(d, upper[1])],
                        uvs=[(0, 0.99), (repeats, 0.99), (repeats, 0.01), (0, 0.01)] if tile else None)
        colors = (rgb(lower[2]),) * 2 + (rgb(upper[2]),) * 2
        piece.faces[0] = piece.faces[0]._replace(colors=colors, material=material)
        pieces.append(piece)
    return merge(pieces)


def halo(loop, reach, color, strength):
    """Light on the floor that fades away from an outline; a negative reach goes inward."""
    return band(loop, (0, DECAL_HEIGHT, rgb(color, strength)), (reach, DECAL_HEIGHT, rgb(color, 0)), GLOW)


def floor_line(loop, width, color, strength):
    lit = rgb(color, strength)
    return band(loop, (width / 2, DECAL_HEIGHT, lit), (-width / 2, DECAL_HEIGHT, lit), GLOW)


def curtain(loop, foot, top, color, strength):
    """A sheet of light that rises from an outline and fades."""
    return band(loop, (0, foot, rgb(color, strength)), (0, top, rgb(color, 0)), GLOW)


def faceted(mesh, color, material=SOLID, darkest=0.3):
    """Bakes a light from one side into the faces, so that a shape reads."""
    toward_light = Vector((0.55, 0.5, -0.65)).normalized()
    return mesh.flat().paint(color, material).shade(
        lambda _, face: darkest + (1 - darkest) * (0.5 + 0.5 * face.normal.dot(toward_light)) ** 2)
