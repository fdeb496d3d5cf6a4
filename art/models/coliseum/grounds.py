"""What a bike can touch: the floor, the wall, the obstacles and the pits."""

from kit import merge, mix, polygon, shade

from .layout import floor_pieces, grown, obstacles, pit_outlines, round_outline
from .light import SOLID, band, curtain, floor_line, halo, lifted
from .textures import HAZARD, floor_material, hazard_material, wall_material

WALL_HEIGHT = 4
PIT_DEPTH = 9
WHITE = "#ffffff"


def _lid(loop, height, color, material=SOLID):
    return polygon([lifted(corner, height) for corner in loop], (0, 1, 0)).paint(color, material)


def _floor(layout, pattern, tile):
    material = floor_material(layout, pattern)
    surface = merge(_lid(piece, 0, WHITE, material) for piece in floor_pieces(layout))
    return surface.uv(lambda point: (point.x / tile[0], point.z / tile[1]))


def _markings(layout):
    look = layout.look
    pads = [round_outline(point, 5, 28) for point in layout.waypoints]
    return (merge(floor_line(pad, 0.22, look.neon, 0.6) for pad in pads)
            + floor_line(grown(layout.outline, -12), 0.9, look.trim, 0.55))


def _wall(layout, panels):
    look, loop = layout.look, layout.outline
    face = band(loop, (0, 0, WHITE), (0, WALL_HEIGHT, WHITE), panels, tile=12).flipped()
    coping = band(loop, (5, WALL_HEIGHT, look.ground), (0, WALL_HEIGHT, look.neon), SOLID)
    return face + coping + halo(loop, -11, look.neon, 0.4) + curtain(loop, WALL_HEIGHT, 11, look.neon, 0.35)


def _obstacle(layout, panels, loop, height):
    """Panelled like the wall at its foot, and hooped with light above."""
    look = layout.look
    body = shade(mix(look.ground, look.neon, 0.06), 1.6)
    parts = [band(loop, (0, 0, WHITE), (0, WALL_HEIGHT, WHITE), panels, tile=12), halo(loop, 7, look.neon, 0.5)]

    top = height - 0.5
    shaft = band(loop, (0, WALL_HEIGHT, mix(body, look.neon, 0.16)), (-0.6, top, body), SOLID)
    parts.append(shaft.shade(lambda _, face: 0.65 + 0.35 * face.normal.x))
    for level in range(WALL_HEIGHT + 4, int(top) - 1, 5):
        parts.append(band(loop, (0.1, level, look.neon), (0.1, level + 0.45, look.neon), SOLID))
    parts += [band(loop, (-0.4, top, look.trim), (-0.4, height, look.trim), SOLID),
              _lid(grown(loop, -0.4), height, body), curtain(grown(loop, -0.4), height, height * 1.5, look.neon, 0.45)]
    return merge(parts)


def _pit(loop):
    """Seen from a saddle a hole is a thin line, so a haze stands over it."""
    return merge([band(loop, (2.2, 0.03, WHITE), (0, 0.03, WHITE), hazard_material(), tile=3),
                  band(loop, (0, -PIT_DEPTH, "#ff7a1a"), (0, 0, "#240604"), SOLID).flipped(),
                  _lid(loop, -PIT_DEPTH, "#ffc84a"), halo(grown(loop, 2.2), 6, HAZARD, 0.22),
                  curtain(loop, 0, 3.5, HAZARD, 0.24)])


def grounds(layout, pattern, tile):
    """`pattern` draws one floor tile, which measures `tile` metres."""
    panels = wall_material(layout)
    return merge([_floor(layout, pattern, tile), _markings(layout), _wall(layout, panels),
                  *(_obstacle(layout, panels, *obstacle) for obstacle in obstacles(layout)),
                  *map(_pit, pit_outlines(layout))])
