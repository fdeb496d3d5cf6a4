"""Primitive shapes and the outlines and paths that they are made from. Closed shapes always face outward."""

import math

from mathutils import Vector

from .mesh import Face, Mesh
from .sculpt import bevelled

SMOOTH = 50.0  # degrees


def _place(axis, first, second, along):
    """An outline's point in space: outlines across x are (z, y), across y (x, z) and across z (x, y)."""
    return Vector({"x": (along, second, first), "y": (first, along, second), "z": (first, second, along)}[axis])


def _distinct(points):
    return [point for i, point in enumerate(points) if (point - points[i - 1]).length > 1e-6]


def _faces(polygons, smooth):
    return Mesh(Face.through(points, smooth) for points in map(_distinct, polygons) if len(points) >= 3)


def _volume(mesh):
    """Negative when the faces point inward."""
    middle = sum((face.centre for face in mesh.faces), Vector()) / len(mesh.faces)
    total = 0.0
    for face in mesh.faces:
        first, *rest = (point - middle for point in face.points)
        total += sum(first.dot(b.cross(c)) for b, c in zip(rest, rest[1:]))
    return total


# Outlines and paths

def arc(radius, start=0.0, end=360.0, steps=12, centre=(0.0, 0.0)):
    """2D points from angle `start` to `end` (degrees); a full circle does not repeat its first point."""
    count = steps if abs(end - start) >= 360 else steps + 1
    angles = (math.radians(start + (end - start) * i / steps) for i in range(count))
    return [(centre[0] + radius * math.cos(angle), centre[1] + radius * math.sin(angle)) for angle in angles]


def rounded_rectangle(width, height, radius, steps=2, centre=(0.0, 0.0)):
    points = []
    for quarter, (side, up) in enumerate([(1, 1), (-1, 1), (-1, -1), (1, -1)]):
        corner = (centre[0] + side * (width / 2 - radius), centre[1] + up * (height / 2 - radius))
        points += arc(radius, quarter * 90, quarter * 90 + 90, steps, corner)
    return points


def spline(points, steps=4):
    """A smooth curve through points of any dimension, with `steps` segments between each two."""
    padded = [points[0], *points, points[-1]]
    curve = []
    for controls in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (i / steps for i in range(steps)):
            curve.append(tuple(b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
                               for a, b, c, d in zip(*controls)))
    return curve + [tuple(points[-1])]


# Surfaces

def polygon(points, facing=None, uvs=None):
    """One face, turned toward the direction `facing` if that is given."""
    face = Face.through(points)._replace(uvs=uvs and tuple(uvs))
    return Mesh([face.flipped() if facing and face.normal.dot(Vector(facing)) < 0 else face])


def grid(rows, facing=None, smooth=SMOOTH):
    """An open sheet through rows of equally many points, turned on the whole toward `facing`."""
    rows = [[Vector(point) for point in row] for row in rows]
    sheet = _faces(([near[i], near[i + 1], far[i + 1], far[i]]
                    for near, far in zip(rows, rows[1:]) for i in range(len(near) - 1)), smooth)
    if facing and sum(face.normal.dot(Vector(facing)) for face in sheet.faces) < 0:
        return sheet.flipped()
    return sheet


# Solids

def loft(sections, caps=True, smooth=SMOOTH):
    """A skin over closed rings of equally many 3D points."""
    rings = [[Vector(point) for point in section] for section in sections]
    skin = grid([ring + ring[:1] for ring in rings], smooth=smooth)
    closed = skin + _faces([rings[0][::-1], rings[-1]], smooth)
    solid = closed if caps else skin
    return solid.flipped() if _volume(closed) < 0 else solid


def extrude(outline, depth, axis="x", at=(0, 0, 0), bevel=0.0, smooth=30.0):
    """A 2D outline made `depth` thick, centred on `at`. Across x it is (z, y), across y (x, z), across z (x, y)."""
    solid = loft([[_place(axis, *point, side * depth / 2) for point in outline] for side in (-1, 1)], smooth=smooth)
    return (bevelled(solid, bevel) if bevel else solid).move(*at)


def box(size, at=(0, 0, 0), bevel=0.0, taper=(1.0, 1.0)):
    """A box centred on `at`, its top scaled in x and z by `taper`."""
    width, height, length = size
    corners = [(-1, -1), (1, -1), (1, 1), (-1, 1)]
    rings = [[(x * scale[0] * width / 2, y, z * scale[1] * length / 2) for x, z in corners]
             for y, scale in ((-height / 2, (1, 1)), (height / 2, taper))]
    solid = loft(rings, smooth=0.0)
    return (bevelled(solid, bevel) if bevel else solid).move(*at)


def lathe(profile, sides=12, axis="y", at=(0, 0, 0), caps=True, smooth=SMOOTH):
    """Turns a profile of (radius, distance along the axis) around the axis."""
    rings = [[_place(axis, *point, along) for point in arc(radius, steps=sides)] for radius, along in profile]
    return loft(rings, caps, smooth).move(*at)


def cylinder(radius, length, axis="y", at=(0, 0, 0), sides=12, end_radius=None, caps=True):
    """Centred on `at`; a cone when `end_radius`, at the positive end, differs."""
    profile = [(radius, -length / 2), (radius if end_radius is None else end_radius, length / 2)]
    return lathe(profile, sides, axis, at, caps, smooth=75.0)


def sphere(radius, at=(0, 0, 0), sides=12, rings=6):
    """An ellipsoid when `radius` is (x, y, z)."""
    radii = (radius,) * 3 if isinstance(radius, (int, float)) else radius
    return lathe(arc(1.0, -90, 90, rings), sides, caps=False, smooth=89.0).scale(*radii).move(*at)


def torus(radius, thickness, axis="y", at=(0, 0, 0), sides=16, ring_sides=6):
    """`thickness` is the radius of the ring's own section."""
    section = arc(thickness, steps=ring_sides, centre=(radius, 0.0))
    return lathe(section + section[:1], sides, axis, at, caps=False, smooth=89.0)


def tube(path, radius, sides=8, caps=True):
    """A pipe along 3D points; `radius` is one number or one for each point."""
    path = [Vector(point) for point in path]
    radii = [radius] * len(path) if isinstance(radius, (int, float)) else radius
    rings = []
    across = None
    for i, point in enumerate(path):
        ahead = (path[min(i + 1, len(path) - 1)] - point).normalized()
        behind = (point - path[max(i - 1, 0)]).normalized()
        tangent = (ahead + behind).normalized()
        # Carrying the last ring's frame along keeps the pipe from twisting.
        across = (tangent.orthogonal() if across is None else across - across.project(tangent)).normalized()
        up = tangent.cross(across)
        rings.append([point + across * a + up * b for a, b in arc(radii[i], steps=sides)])
    return loft(rings, caps, smooth=75.0)


def rod(start, end, radius, sides=6, caps=True):
    return tube([start, end], radius, sides, caps)
