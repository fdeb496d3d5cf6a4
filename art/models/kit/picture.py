"""Small textures that a model script draws for itself."""

import io
import subprocess
from pathlib import Path

from PIL import ImageFont

from .sculpt import font_path

PICTURES_FOLDER = Path(__file__).resolve().parents[3] / "data" / "pictures"


def png(image):
    """A Pillow image as a Material's texture."""
    file = io.BytesIO()
    image.save(file, "PNG", optimize=True)
    return file.getvalue()


def save_picture(image, name, compact=False):
    """Writes data/pictures/NAME.png, a skin or a thumbnail of a model. `compact` keeps 256 colours."""
    path = PICTURES_FOLDER / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png(image))
    if compact:
        subprocess.run(["pngquant", "--force", "--strip", "--output", path, path], check=True)


def picture_font(pixels, font="wide"):
    return ImageFont.truetype(font_path(font), pixels)
