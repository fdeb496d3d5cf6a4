"""Small textures that a model script draws for itself."""

import io

from PIL import ImageFont

from .sculpt import font_path


def png(image):
    """A Pillow image as a Material's texture."""
    file = io.BytesIO()
    image.save(file, "PNG", optimize=True)
    return file.getvalue()


def picture_font(pixels, font="wide"):
    return ImageFont.truetype(font_path(font), pixels)
