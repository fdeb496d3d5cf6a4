"""Markings that hug a curved surface: windows, lamps, stripes."""

from mathutils import Vector

from .mesh import Face, Mesh

# For each side that a marking is seen from: the way out of the surface, and the axes that its outline is drawn in.
SIDES = {
    "front": ((0, 0, 1), "xy"),
    "back": ((0, 0, -1), "xy"),
    "right": ((1, 0, 0), "zy"),
    "top": ((0, 1, 0), "xz"),
}


def rectangle(left, right, low, high):
    return [(left, low), (right, low), (right, high), (left, high)]


def _clipped(points, distance):
    """The piece of a polygon where distance(point) is not negative."""
    kept = []
    for start, end in zip(points, points[1:] + points[:1]):
        from_start, from_end = distance(start), distance(end)
        if from_start >= 0:
            kept.append(start)
        if from_start * from_end < 0:
            kept.append(start.lerp(end, from_start / (from_start - from_end)))
    return kept


def decal(surface, outline, side, lift=0.012):
    """The piece of `surface` inside a convex 2D outline as seen from `side`, raised by `lift` toward the viewer."""
    outward, axes = SIDES[side]
    outward = Vector(outward)
    corners = [Vector(corner) for corner in outline]
    edges = list(zip(corners, corners[1:] + corners[:1]))
    winding = 1 if sum(start.cross(end) for start, end in edges) > 0 else -1

    faces = []
    for face in surface.faces:
        if face.normal.dot(outward) < 0.05:
            continue
        points = list(face.points)
        for start, end in edges:
            points = _clipped(points, lambda point: winding * (end - start).cross(getattr(point, axes) - start))
        if len(points) >= 3:
            faces.append(Face.through([point + outward * lift for point in points], face.smooth))
    return Mesh(faces)
