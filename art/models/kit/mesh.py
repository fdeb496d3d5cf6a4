"""Meshes as immutable lists of polygons."""

import math
from typing import NamedTuple

from mathutils import Euler, Matrix, Vector, geometry
from mathutils.bvhtree import BVHTree

from .color import rgb, shade
from .material import MATTE, Material

WHITE = (1.0, 1.0, 1.0, 1.0)


class Face(NamedTuple):
    """A polygon whose front is the side that (b - a) x (c - a) points to."""

    points: tuple
    colors: tuple
    uvs: tuple = None  # (0, 0) is a picture's top left corner
    material: Material = MATTE
    smooth: float = 0.0  # degrees: neighbours that bend less than this share their normals

    @staticmethod
    def through(points, smooth=0.0):
        return Face(tuple(Vector(point) for point in points), (WHITE,) * len(points), smooth=smooth)

    @property
    def normal(self):
        return geometry.normal(self.points)

    @property
    def centre(self):
        return sum(self.points, Vector()) / len(self.points)

    def flipped(self):
        return self._replace(points=self.points[::-1], colors=self.colors[::-1], uvs=self.uvs and self.uvs[::-1])


def rotation_matrix(x=0.0, y=0.0, z=0.0):
    return Euler([math.radians(angle) for angle in (x, y, z)], "ZXY").to_matrix().to_4x4()


def _hemisphere(count):
    """Evenly spread directions around +z, denser toward it as diffuse light is."""
    golden_angle = math.pi * (3 - math.sqrt(5))
    for i in range(count):
        radius = math.sqrt((i + 0.5) / count)
        angle = i * golden_angle
        yield Vector((radius * math.cos(angle), radius * math.sin(angle), math.sqrt(1 - radius * radius)))


class Mesh:
    def __init__(self, faces=()):
        self.faces = list(faces)

    def __add__(self, other):
        return Mesh(self.faces + other.faces)

    @property
    def triangles(self):
        return sum(len(face.points) - 2 for face in self.faces)

    def bounds(self):
        axes = list(zip(*(point for face in self.faces for point in face.points)))
        return Vector(map(min, axes)), Vector(map(max, axes))

    def welded(self):
        """(points, polygons of indices), with coincident corners shared."""
        indices = {}
        polygons = [[indices.setdefault(point.to_tuple(5), len(indices)) for point in face.points]
                    for face in self.faces]
        return list(indices), polygons

    # Placing

    def deform(self, function):
        """Moves every point to function(point)."""
        return Mesh(face._replace(points=tuple(Vector(function(point)) for point in face.points))
                    for face in self.faces)

    def transform(self, matrix):
        moved = self.deform(lambda point: matrix @ point)
        return moved.flipped() if matrix.determinant() < 0 else moved

    def move(self, x=0.0, y=0.0, z=0.0):
        return self.transform(Matrix.Translation((x, y, z)))

    def rotate(self, x=0.0, y=0.0, z=0.0, about=(0, 0, 0)):
        """Positive x dips the nose, positive y turns it right, positive z raises the right side."""
        pivot = Matrix.Translation(about)
        return self.transform(pivot @ rotation_matrix(x, y, z) @ pivot.inverted())

    def scale(self, x, y=None, z=None):
        return self.transform(Matrix.Diagonal((x, x, x, 1) if y is None else (x, y, z, 1)))

    def mirrored(self):
        """The mirror image across x = 0."""
        return self.scale(-1, 1, 1)

    def both_sides(self):
        return self + self.mirrored()

    def flipped(self):
        return Mesh(face.flipped() for face in self.faces)

    def keep(self, test):
        """Only the faces for which test(face) holds."""
        return Mesh(filter(test, self.faces))

    # Surface

    def smooth(self, degrees=60.0):
        return Mesh(face._replace(smooth=degrees) for face in self.faces)

    def flat(self):
        return self.smooth(0.0)

    def paint(self, color=None, material=None, where=None):
        """Sets the colour (or function(point) giving it) and/or material of all faces, or those where(face) picks."""
        fixed = rgb(color) if color and not callable(color) else None

        def painted(face):
            if where and not where(face):
                return face
            if color:
                face = face._replace(colors=tuple(fixed or rgb(color(point)) for point in face.points))
            return face._replace(material=material or face.material)

        return Mesh(map(painted, self.faces))

    def uv(self, function):
        """Gives every point the texture coordinates function(point)."""
        return Mesh(face._replace(uvs=tuple(tuple(function(point)) for point in face.points)) for face in self.faces)

    def shade(self, brightness):
        """Multiplies the colours by brightness(point, face)."""
        return Mesh(face._replace(colors=tuple(shade(color, brightness(point, face))
                                               for point, color in zip(face.points, face.colors)))
                    for face in self.faces)

    def shade_height(self, low, high, darkest=0.55):
        """Darkens from y = high down to y = low, as the ground's occlusion would."""
        return self.shade(lambda point, _: darkest + (1 - darkest) * min(1.0, max(0.0, (point.y - low) / (high - low))))

    def occlude(self, reach=0.4, strength=0.6, others=None, rays=16):
        """Darkens corners by how much of this mesh and of `others` lies within `reach` in front of them."""
        tree = BVHTree.FromPolygons(*(self + (others or Mesh())).welded())
        directions = list(_hemisphere(rays))
        known = {}

        def brightness(point, face):
            normal = face.normal
            key = (point.to_tuple(4), None if face.smooth else normal.to_tuple(1))
            if key not in known:
                turn = normal.to_track_quat("Z", "Y")
                origin = point.lerp(face.centre, 0.1) + normal * reach * 0.03
                hits = sum(tree.ray_cast(origin, turn @ direction, reach)[0] is not None for direction in directions)
                known[key] = 1 - strength * hits / rays
            return known[key]

        return self.shade(brightness)


def merge(meshes):
    return Mesh(face for mesh in meshes for face in mesh.faces)
