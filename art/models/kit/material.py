"""Materials. A name is global to the game: one name in two files must mean one and the same material."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Material:
    name: str
    color: str = "#ffffff"  # multiplies the vertex colours
    metallic: float = 0.0
    roughness: float = 0.9
    emissive: str = None  # multiplies the emissive texture, else the vertex colour and base texture
    texture: bytes = None  # a PNG file's contents
    emissive_texture: bytes = None
    alpha: str = "OPAQUE"  # or "BLEND", "MASK"
    double_sided: bool = False
    shader: str = "lit"  # or "unlit", "road", "water", "backdrop"
    additive: bool = False  # for glows and pools of light


MATTE = Material("matte")
