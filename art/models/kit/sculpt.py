"""Shapes that Blender works out: bevels, subdivision, cuts and lettering. Paint after these, not before."""

import math
from pathlib import Path

import bmesh
import bpy

from .mesh import Face, Mesh

FONT_FILES = {"wide": "Play-Bold.ttf", "tall": "BebasNeue-Bold.otf"}


def font_path(font):
    return str(next(Path("/usr/share/fonts").rglob(FONT_FILES[font])))


def _linked(data):
    scene_object = bpy.data.objects.new("work", data)
    bpy.context.collection.objects.link(scene_object)
    return scene_object


def _to_blender(mesh):
    points, polygons = mesh.welded()
    data = bpy.data.meshes.new("work")
    data.from_pydata(points, [], polygons)
    return data


def _evaluated(scene_object, smooth):
    data = scene_object.evaluated_get(bpy.context.evaluated_depsgraph_get()).to_mesh()
    mesh = Mesh(Face.through([data.vertices[i].co for i in face.vertices], smooth) for face in data.polygons)
    bpy.data.objects.remove(scene_object)
    return mesh


def bevelled(mesh, width, segments=1, sharper_than=35.0, smooth=50.0):
    """Rounds off the edges that bend by more than `sharper_than` degrees."""
    work = bmesh.new()
    work.from_mesh(_to_blender(mesh))
    edges = [edge for edge in work.edges if edge.calc_face_angle(0.0) > math.radians(sharper_than)]
    bmesh.ops.bevel(work, geom=edges, offset=width, segments=segments, profile=0.5, affect="EDGES", clamp_overlap=True)
    return Mesh(Face.through([corner.co for corner in face.verts], smooth) for face in work.faces)


def subdivided(mesh, levels=1):
    """The smooth surface that `mesh` is the cage of; each level makes four faces of one."""
    scene_object = _linked(_to_blender(mesh))
    scene_object.modifiers.new("subdivide", "SUBSURF").levels = levels
    return _evaluated(scene_object, 80.0)


def cut(mesh, cutter, smooth=40.0):
    """The solid `mesh` less the solid `cutter`."""
    scene_object = _linked(_to_blender(mesh))
    tool = _linked(_to_blender(cutter))
    scene_object.modifiers.new("cut", "BOOLEAN").object = tool
    result = _evaluated(scene_object, smooth)
    bpy.data.objects.remove(tool)
    return result


def text(words, height, font="wide", depth=0.0, detail=2):
    """Lettering `height` tall, centred on the origin, to be read by someone who looks along +z."""
    curve = bpy.data.curves.new("work", "FONT")
    curve.body = words
    curve.font = bpy.data.fonts.load(font_path(font), check_existing=True)
    curve.align_x = "CENTER"
    curve.resolution_u = detail
    letters = _evaluated(_linked(curve), 0.0).flipped()
    if depth:
        curve.extrude = 1.0
        letters = _evaluated(_linked(curve), 0.0)
    low, high = letters.bounds()
    size = height / (high.y - low.y)
    return letters.move(*(low + high) / -2).scale(size, size, depth / 2 or 1.0)
