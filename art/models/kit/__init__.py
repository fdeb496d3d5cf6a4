"""The modelling kit that every model script builds with.

Everything is in the game's axes (+x right, +y up, +z forward, metres) and its Euler angles (degrees, applied z, x, y).
Shapes are `Mesh` values; their methods return new meshes and `+` merges them:

    rim = cylinder(0.3, 0.2, axis="x").paint("#c8ccd4", CHROME)
    cart = Node("cart", box((1, 0.4, 2), at=(0, 0.5, 0), bevel=0.05).paint("#d03020"))
    cart.add("wheel", rim.move(0.6, 0.3, 0), pivot=(0.6, 0.3, 0))
    export(cart, "props/cart")
"""

from mathutils import Vector

from .color import mix, rgb, shade
from .decal import decal, rectangle
from .gltf import Clip, Node, export
from .hull import hull
from .material import MATTE, Material
from .mesh import Face, Mesh, merge
from .picture import picture_font, png, save_picture
from .sculpt import bevelled, cut, subdivided, text
from .shapes import (arc, box, cylinder, extrude, grid, lathe, loft, polygon, rod, rounded_rectangle, sphere, spline,
                     torus, tube)
