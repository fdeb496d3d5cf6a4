#!/usr/bin/env python3
"""Draws the interface's pictures into data/pictures: bake.py [NAME...], each NAME any piece of a picture's path.

A sheet (icons.svg and the like) holds one nested <svg id="NAME"> for each picture. Its data- attributes, which a
picture may override, give the folder, the size of the drawing, the pixels per unit and how it is finished.
"""

import subprocess
import sys
import xml.etree.ElementTree as xml
from pathlib import Path

import broken_glass
import dials
import mirrors
import race
import scenery

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "data" / "pictures"
SHEETS = ["icons.svg", "brand.svg", "rewards.svg", "effects.svg"]
SVG = "http://www.w3.org/2000/svg"
xml.register_namespace("", SVG)


def markup(elements):
    return "".join(xml.tostring(element, encoding="unicode") for element in elements)


SHAPES = markup(xml.parse(HERE / "shapes.svg").getroot())


def document(view_box, body):
    return f'<svg xmlns="{SVG}" viewBox="{view_box}">{SHAPES}{body}</svg>'


def sheet_pictures(sheet):
    """Yields (name, document, width in pixels, whether to keep every shade)."""
    root = xml.parse(HERE / sheet).getroot()
    shared = markup(child for child in root if child.tag != f"{{{SVG}}}svg")
    for picture in root.findall(f"{{{SVG}}}svg"):
        settings = {**root.attrib, **picture.attrib}
        view_box = settings.get("viewBox") or f"0 0 {settings['data-size']}"
        body = markup(picture)
        if "data-stencil" in settings:
            body = (f'<mask id="stencil"><g fill="#fff">{body}</g></mask>'
                    '<rect width="100%" height="100%" fill="#fff" mask="url(#stencil)"/>')
        if "data-filter" in settings:
            body = f'<g filter="url(#{settings["data-filter"]})">{body}</g>'
        width = float(view_box.split()[2]) * float(settings["data-scale"])
        name = f"{settings['data-folder']}/{settings['id']}"
        yield name, document(view_box, shared + body), width, "data-smooth" in settings


def all_pictures():
    for sheet in SHEETS:
        yield from sheet_pictures(sheet)
    for module, scale in ((dials, 1.4), (race, 1.5), (scenery, 1), (mirrors, 1), (broken_glass, 1.25)):
        for name, (width, height, body) in module.pictures():
            yield name, document(f"0 0 {width} {height}", body), width * scale, name == "ui/splash"


def bake(name, source, width, smooth):
    command = ["rsvg-convert", "--width", str(round(width))]
    png = subprocess.run(command, input=source.encode(), stdout=subprocess.PIPE, check=True).stdout
    if not smooth:
        png = subprocess.run(["pngquant", "--strip", "-"], input=png, stdout=subprocess.PIPE, check=True).stdout
    target = OUTPUT / f"{name}.png"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(png)


def main(wanted):
    for picture in all_pictures():
        if not wanted or any(word in picture[0] for word in wanted):
            bake(*picture)


if __name__ == "__main__":
    main(sys.argv[1:])
