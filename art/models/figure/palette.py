"""A skin is a strip of flat colours, and every face of a skinned model points at one of its cells."""

from PIL import Image

from kit import Material, png

CELL = 8  # pixels
MAIN, PANEL, ACCENT, LIGHT, DARK, SHELL, STRIPE, VISOR = range(8)


def strip(colours):
    """The picture of eight space-separated colours, in the order of the cell names above."""
    image = Image.new("RGB", (8 * CELL, CELL))
    for cell, colour in enumerate(colours.split()):
        image.paste(colour, (cell * CELL, 0, (cell + 1) * CELL, CELL))
    return image


def dye(mesh, cell):
    return mesh.uv(lambda _: ((cell + 0.5) / 8, 0.5))


def cell_of(face):
    return int(face.uvs[0][0] * 8)


def glowing(name, colours):
    """An arena material: its skin is its emission too, so the bright cells shine and the dark ones hardly do."""
    texture = png(strip(colours))
    return Material(name, metallic=0.3, roughness=0.3, emissive="#ffffff", texture=texture, emissive_texture=texture)
