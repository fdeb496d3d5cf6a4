"""Photographs meshes against a clear background, for thumbnails."""

import io
import math
import tempfile
from pathlib import Path

import bpy
from mathutils import Vector
from PIL import Image

from .color import rgb
from .gltf import _corner_normals
from .mesh import rotation_matrix
from .picture import save_picture

# The key light and the rim light: pitch, yaw from the camera's, strength, colour.
LIGHTS = [(45, 30, 3.0, "#fff4e4"), (25, -140, 3.0, "#bcd8ff")]


def _swapped(vector):
    """Blender has z up."""
    return Vector((vector[0], vector[2], vector[1]))


def _shader(material):
    result = bpy.data.materials.new(material.name)
    result.use_nodes = True
    nodes, link = result.node_tree.nodes, result.node_tree.links.new
    surface = nodes["Principled BSDF"].inputs

    def multiplied(first, second):
        product = nodes.new("ShaderNodeVectorMath")
        product.operation = "MULTIPLY"
        link(first, product.inputs[0])
        if isinstance(second, tuple):
            product.inputs[1].default_value = second[:3]
        else:
            link(second, product.inputs[1])
        return product.outputs[0]

    colour = nodes.new("ShaderNodeVertexColor").outputs["Color"]
    if material.texture:
        texture = nodes.new("ShaderNodeTexImage")
        texture.image = bpy.data.images.new("texture", 1, 1)
        texture.image.pack(data=material.texture, data_len=len(material.texture))
        texture.image.source = "FILE"
        colour = multiplied(colour, texture.outputs["Color"])

    unlit = material.shader == "unlit"
    link(multiplied(colour, rgb("#000000" if unlit else material.color)), surface["Base Color"])
    link(multiplied(colour, rgb(material.color if unlit else material.emissive or "#000000")), surface["Emission"])
    surface["Metallic"].default_value = material.metallic
    surface["Roughness"].default_value = material.roughness
    surface["Specular"].default_value = 0.0 if unlit else 0.25
    surface["Alpha"].default_value = rgb(material.color)[3]
    return result


def _subject(mesh):
    faces = [face for face in mesh.flipped().faces if face.normal.length > 0.5]
    corners = iter(range(sum(len(face.points) for face in faces)))
    data = bpy.data.meshes.new("subject")
    data.from_pydata([_swapped(point) for face in faces for point in face.points], [],
                     [[next(corners) for _ in face.points] for face in faces])
    materials = list({face.material: None for face in faces})
    for material in materials:
        data.materials.append(_shader(material))
    data.polygons.foreach_set("material_index", [materials.index(face.material) for face in faces])
    data.polygons.foreach_set("use_smooth", [True] * len(faces))
    colours = [channel for face in faces for colour in face.colors for channel in colour]
    data.color_attributes.new("colour", "FLOAT_COLOR", "CORNER").data.foreach_set("color", colours)
    data.color_attributes.render_color_index = 0
    uvs = [value for face in faces for u, v in face.uvs or [(0, 0)] * len(face.points) for value in (u, 1 - v)]
    data.uv_layers.new().data.foreach_set("uv", uvs)
    data.use_auto_smooth = True
    data.normals_split_custom_set([-_swapped(normal) for normals in _corner_normals(faces) for normal in normals])
    return data


def _place(data, angles=None, position=(0, 0, 0)):
    scene_object = bpy.data.objects.new(data.name, data)
    bpy.context.collection.objects.link(scene_object)
    scene_object.location = _swapped(position)
    if angles:
        forward = rotation_matrix(*angles) @ Vector((0, 0, 1))
        scene_object.rotation_euler = _swapped(forward).to_track_quat("-Z", "Y").to_euler()
    return scene_object


def photograph(mesh, size, position, angles, field_of_view, samples=48):
    """A Pillow image of `mesh` from a camera with a vertical field of view in degrees."""
    for scene_object in list(bpy.data.objects):
        bpy.data.objects.remove(scene_object)
    _place(_subject(mesh))
    for pitch, yaw, strength, colour in LIGHTS:
        sun = bpy.data.lights.new("sun", "SUN")
        sun.energy, sun.color, sun.angle = strength, rgb(colour)[:3], 0.3
        _place(sun, (pitch, angles[1] + yaw, 0))

    lens = bpy.data.cameras.new("camera")
    lens.sensor_fit, lens.clip_start = "VERTICAL", 0.05
    lens.angle_y = math.radians(field_of_view)
    scene = bpy.context.scene
    scene.camera = _place(lens, angles, position)
    scene.world.node_tree.nodes["Background"].inputs["Color"].default_value = rgb("#c4cede")
    scene.view_settings.view_transform = "Standard"
    scene.render.engine, scene.render.film_transparent = "CYCLES", True
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.cycles.samples, scene.cycles.max_bounces, scene.cycles.use_denoising = samples, 2, False
    with tempfile.TemporaryDirectory() as folder:
        scene.render.filepath = f"{folder}/picture.png"
        bpy.ops.render.render(write_still=True)
        return Image.open(io.BytesIO(Path(scene.render.filepath).read_bytes()))


def thumbnail(mesh, name, size, target, height, angles):
    """Saves a picture that shows `height` metres around `target`, looking along the Euler `angles`."""
    field_of_view = 18
    distance = height / 2 / math.tan(math.radians(field_of_view / 2))
    position = Vector(target) - rotation_matrix(*angles) @ Vector((0, 0, distance))
    save_picture(photograph(mesh, size, position, angles, field_of_view), name, compact=True)
