"""Which floor and which surroundings each arena has."""

from . import surroundings, textures
from .grounds import grounds

# The floor's pattern, the metres that one tile of it covers, and the surroundings.
DESIGNS = {
    "0": (textures.squares, (10, 10), surroundings.stadium),
    "1": (textures.diamonds, (10, 10), surroundings.canyon),
    "2": (textures.hexagons, (12.1, 7), surroundings.crystal_field),
}


def arena_mesh(layout):
    pattern, tile, surround = DESIGNS[layout.key]
    return grounds(layout, pattern, tile) + surround(layout)
