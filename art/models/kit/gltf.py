"""Named nodes, and their export as binary glTF. glTF is right-handed, so x is negated on the way out."""

import json
import math
import struct
from collections import defaultdict
from pathlib import Path
from typing import NamedTuple

import numpy
from mathutils import Matrix, Vector, geometry

from .color import rgb
from .mesh import Mesh, rotation_matrix

MODELS_FOLDER = Path(__file__).resolve().parents[3] / "data" / "models"
COMPONENT_TYPES = {"uint16": 5123, "uint32": 5125, "float32": 5126}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963


class Node:
    """An object of the model. `mesh`, `pivot` and `rotation` are all in the model's space, whatever the parent's are.

    `rotation` and `scale` set the node's own axes (a raked steering head, say) and leave the mesh as it was modelled.
    """

    def __init__(self, name, mesh=None, pivot=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1)):
        self.name = name
        self.mesh = mesh or Mesh()
        self.matrix = rotation_matrix(*rotation) @ Matrix.Diagonal((*scale, 1))
        self.matrix.translation = pivot
        self.children = []

    def add(self, name, mesh=None, pivot=(0, 0, 0), rotation=(0, 0, 0)):
        """Adds a child, by name or ready made, and returns it."""
        child = name if isinstance(name, Node) else Node(name, mesh, pivot, rotation)
        self.children.append(child)
        return child

    def flattened(self, pose=None, without=(), carried_by=Matrix()):
        """The whole tree as one mesh, in one of a clip's poses or at rest, less the nodes named in `without`."""
        mesh = self.mesh.transform(carried_by)
        for child in self.children:
            if child.name not in without:
                offset, turn, _ = (self.matrix.inverted() @ child.matrix).decompose()
                posed_offset, turn = (pose or {}).get(child.name, (None, turn))
                local = Matrix.LocRotScale(offset if posed_offset is None else posed_offset, turn, None)
                mesh += child.flattened(pose, without, carried_by @ self.matrix @ local @ child.matrix.inverted())
        return mesh


class Clip(NamedTuple):
    """An animation. A pose maps node names to (local position or None, local rotation as a quaternion)."""

    name: str
    times: list  # seconds
    poses: list


def _corner_normals(faces):
    """For each face, its corners' normals. Weighting by area keeps large panels flat beside their bevels."""
    meeting = defaultdict(list)
    for face in faces:
        if face.smooth:
            weighted = (face.normal, geometry.area_tri(*face.points[:3]) + 1e-9)
            for point in face.points:
                meeting[point.to_tuple(4)].append(weighted)

    for face in faces:
        own = face.normal
        limit = math.cos(math.radians(face.smooth))
        normals = []
        for point in face.points:
            neighbours = meeting[point.to_tuple(4)] if face.smooth else []
            total = sum((normal * area for normal, area in neighbours if normal.dot(own) >= limit), Vector())
            normals.append(total.normalized() if total.length > 1e-12 else own)
        yield normals


def _triangulate(face):
    if len(face.points) == 3:
        return [(0, 1, 2)]
    own = face.normal
    triangles = geometry.tessellate_polygon([face.points])
    return [corners if geometry.normal([face.points[i] for i in corners]).dot(own) >= 0 else corners[::-1]
            for corners in triangles]


def _batches(mesh):
    """For each material, its distinct vertices (position, normal, colour, uv) and the triangles' indices."""
    faces = [face for face in mesh.faces if face.normal.length > 0.5]
    batches = defaultdict(lambda: ({}, []))
    for face, normals in zip(faces, _corner_normals(faces)):
        vertices, indices = batches[face.material]
        corners = []
        for i, (point, normal) in enumerate(zip(face.points, normals)):
            color = tuple(round(min(1.0, max(0.0, channel)) * 65535) for channel in face.colors[i])
            vertex = (point.to_tuple(4), normal.to_tuple(4), color, face.uvs[i] if face.uvs else (0.0, 0.0))
            corners.append(vertices.setdefault(vertex, len(vertices)))
        indices += [corners[i] for triangle in _triangulate(face) for i in reversed(triangle)]
    return batches


class _Document:
    def __init__(self):
        self.tables = defaultdict(list)
        self.binary = bytearray()
        self.materials = {}
        self.key_accessors = {}
        self.triangles = 0
        self.draws = 0

    def append(self, table, entry):
        self.tables[table].append(entry)
        return len(self.tables[table]) - 1

    def view(self, data, **fields):
        index = self.append("bufferViews", dict(buffer=0, byteOffset=len(self.binary), byteLength=len(data), **fields))
        self.binary += data + bytes(-len(data) % 4)
        return index

    def accessor(self, array, target=VERTEX_BUFFER, **fields):
        kind = f"VEC{array.shape[1]}" if array.ndim > 1 else "SCALAR"
        view = self.view(array.tobytes(), **({"target": target} if target else {}))
        return self.append("accessors", dict(bufferView=view, count=len(array),
                                             componentType=COMPONENT_TYPES[array.dtype.name], type=kind, **fields))

    def texture(self, png):
        image = self.append("images", {"bufferView": self.view(png), "mimeType": "image/png"})
        return {"index": self.append("textures", {"source": image})}

    def material(self, material):
        if material in self.materials:
            return self.materials[material]
        surface = {"baseColorFactor": rgb(material.color), "metallicFactor": material.metallic,
                   "roughnessFactor": material.roughness}
        entry = {"name": material.name, "pbrMetallicRoughness": surface, "doubleSided": material.double_sided,
                 "alphaMode": "BLEND" if material.additive else material.alpha, "extras": {"shader": material.shader}}
        if material.additive:
            entry["extras"]["blend"] = "additive"
        if material.emissive:
            entry["emissiveFactor"] = rgb(material.emissive)[:3]
        if material.texture:
            surface["baseColorTexture"] = self.texture(material.texture)
        if material.emissive_texture:
            entry["emissiveTexture"] = self.texture(material.emissive_texture)
        self.materials[material] = self.append("materials", entry)
        return self.materials[material]

    def primitive(self, material, vertices, indices):
        positions, normals, colors, uvs = zip(*vertices)
        negate_x = numpy.float32([-1, 1, 1])
        positions = numpy.float32(positions) * negate_x
        attributes = {
            "POSITION": self.accessor(positions, min=positions.min(0).tolist(), max=positions.max(0).tolist()),
            "NORMAL": self.accessor(numpy.float32(normals) * negate_x),
            "COLOR_0": self.accessor(numpy.uint16(colors), normalized=True),
        }
        if material.texture or material.emissive_texture:
            attributes["TEXCOORD_0"] = self.accessor(numpy.float32(uvs))
        self.triangles += len(indices) // 3
        self.draws += 1
        index_type = numpy.uint16 if len(vertices) < 65535 else numpy.uint32
        return {"attributes": attributes, "indices": self.accessor(index_type(indices), INDEX_BUFFER),
                "material": self.material(material)}

    def node(self, node, parent_matrix):
        offset, turn, scale = (parent_matrix.inverted() @ node.matrix).decompose()
        entry = {"name": node.name, "translation": [-offset.x, offset.y, offset.z],
                 "rotation": [turn.x, -turn.y, -turn.z, turn.w], "scale": list(scale.to_tuple(4))}
        index = self.append("nodes", entry)
        batches = _batches(node.mesh.transform(node.matrix.inverted()))
        if batches:
            primitives = [self.primitive(material, *batch) for material, batch in batches.items()]
            entry["mesh"] = self.append("meshes", {"name": node.name, "primitives": primitives})
        if node.children:
            entry["children"] = [self.node(child, node.matrix) for child in node.children]
        return index

    def keys(self, values):
        """An accessor of key times or values; equal tracks, which are many, share one."""
        array = numpy.float32(values).round(4)
        identity = (array.shape, array.tobytes())
        if identity not in self.key_accessors:
            limits = {"min": [float(array[0])], "max": [float(array[-1])]} if array.ndim == 1 else {}
            self.key_accessors[identity] = self.accessor(array, target=None, **limits)
        return self.key_accessors[identity]

    def clip(self, clip):
        node_names = [node["name"] for node in self.tables["nodes"]]
        samplers, channels = [], []
        for name in clip.poses[0]:
            offsets, turns = zip(*(pose[name] for pose in clip.poses))
            for previous, turn in zip(turns, turns[1:]):
                if turn.dot(previous) < 0:
                    turn.negate()  # the same rotation, reached the short way round
            tracks = {"rotation": [(turn.x, -turn.y, -turn.z, turn.w) for turn in turns]}
            if offsets[0] is not None:
                tracks["translation"] = [(-x, y, z) for x, y, z in offsets]
            for path, values in tracks.items():
                channels.append({"sampler": len(samplers), "target": {"node": node_names.index(name), "path": path}})
                samplers.append({"input": self.keys(clip.times), "output": self.keys(values)})
        self.append("animations", {"name": clip.name, "samplers": samplers, "channels": channels})

    def to_bytes(self):
        header = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
                  "buffers": [{"byteLength": len(self.binary)}]}
        description = json.dumps({**header, **self.tables}, separators=(",", ":")).encode()
        description += b" " * (-len(description) % 4)
        chunks = struct.pack("<I4s", len(description), b"JSON") + description
        chunks += struct.pack("<I4s", len(self.binary), b"BIN") + self.binary
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def export(root, name, clips=()):
    """Writes data/models/NAME.glb."""
    document = _Document()
    document.node(root, rotation_matrix())
    for clip in clips:
        document.clip(clip)
    path = MODELS_FOLDER / f"{name}.glb"
    path.parent.mkdir(parents=True, exist_ok=True)
    size = path.write_bytes(document.to_bytes())
    print(f"{name}: {document.triangles} triangles, {document.draws} draws, {size // 1024} kB")
