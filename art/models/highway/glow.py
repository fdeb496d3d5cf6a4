"""Soft light, drawn as additive faces that fade toward their rims."""

from kit import Material, arc, grid, rgb

LAMP_GLOW = Material("lamp_glow", shader="unlit", additive=True, double_sided=True)


def halo(radius, color, strength=0.6, sides=10):
    """A round glow about the origin, upright across z."""
    falloff = {0: 1.0, 1: 0.25, 2: 0.0}
    rings = [arc(radius * share, steps=sides) for share in (0.0, 0.4, 1.0)]
    disc = grid([[(x, y, 0) for x, y in ring + ring[:1]] for ring in rings])
    return disc.paint(lambda point: rgb(color, strength * falloff[round(point.length / radius * 2)]), LAMP_GLOW)


def light_pool(width, length, color, strength=0.3):
    """An oval of light lying on the ground about the origin."""
    return halo(1.0, color, strength).rotate(x=90).scale(width / 2, 1, length / 2)
