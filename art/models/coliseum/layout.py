"""The arenas' layouts, from the table that the game builds its colliders from."""

import json
import math
from pathlib import Path
from types import SimpleNamespace

from kit import arc
from kit.mesh import rotation_matrix
from mathutils import Vector

TABLE = Path(__file__).resolve().parents[3] / "data" / "tables" / "arenas.json"


def layouts():
    return json.loads(TABLE.read_text(), object_hook=lambda fields: SimpleNamespace(**fields)).arenas


def sides(loop):
    """The pairs of neighbouring corners of a closed outline."""
    corners = [Vector(corner) for corner in loop]
    return list(zip(corners, corners[1:] + corners[:1]))


def outward(start, end):
    """Outlines run clockwise as seen from above."""
    along = (end - start).normalized()
    return Vector((-along.y, along.x))


def grown(loop, distance):
    """A convex outline with every side moved outward."""
    edges = sides(loop)
    corners = []
    for before, after in zip(edges[-1:] + edges, edges):
        first, second = outward(*before), outward(*after)
        corners.append(after[0] + (first + second) * distance / (1 + first.dot(second)))
    return corners


def rectangle_outline(at, width, length, yaw=0.0):
    corners = (Vector((x * width / 2, 0, z * length / 2)) for x, z in ((1, 1), (1, -1), (-1, -1), (-1, 1)))
    return [Vector(at) + (rotation_matrix(y=yaw) @ corner).xz for corner in corners]


def round_outline(at, radius, count):
    return [Vector(point) for point in arc(radius, 360, 0, count, at)]


def pit_outlines(layout):
    return [rectangle_outline(pit.at, *pit.size) for pit in layout.pits]


def obstacles(layout):
    """The outline and the height of each pillar and block."""
    return ([(round_outline(pillar.at, pillar.radius, 12), pillar.height) for pillar in layout.pillars]
            + [(rectangle_outline(block.at, block.size[0], block.size[2], block.yaw), block.size[1])
               for block in layout.blocks])


def _clipped(corners, outline):
    for start, end in sides(outline):
        normal = outward(start, end)
        kept = []
        for a, b in sides(corners) if corners else []:
            beyond_a, beyond_b = (a - start).dot(normal), (b - start).dot(normal)
            if beyond_a <= 0:
                kept.append(a)
            if beyond_a * beyond_b < 0:
                kept.append(a.lerp(b, beyond_a / (beyond_a - beyond_b)))
        corners = kept
    return corners


def floor_pieces(layout):
    """Convex outlines that cover the floor between the walls and around the pits."""
    cuts = [sorted({-200, 200, *(corner[axis] for pit in pit_outlines(layout) for corner in pit)}) for axis in (0, 1)]
    for left, right in zip(cuts[0], cuts[0][1:]):
        for near, far in zip(cuts[1], cuts[1][1:]):
            middle = ((left + right) / 2, (near + far) / 2)
            if not any(math.dist(middle, pit.at) < 1 for pit in layout.pits):
                piece = _clipped(rectangle_outline(middle, right - left, far - near), layout.outline)
                if len(piece) >= 3:
                    yield piece
