"""The faces of the drag-race ladder and of the arena's opponents."""

import io
import subprocess

from PIL import Image

from figure.faces import portrait
from figure.looks import OPPONENTS, RIVALS
from kit import save_picture

SECTION_BOSSES = [2, 5, 8]  # among the rivals


def drawn(svg):
    converted = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=True)
    return Image.open(io.BytesIO(converted.stdout))


for index, (suit, backdrop, face) in enumerate(OPPONENTS):
    main, panel, accent = suit.split()[:3]
    save_picture(drawn(portrait(face, main, panel, accent, backdrop)), f"riders/portraits/{index}", compact=True)

rivals = [drawn(portrait(face, "#2c3150", "#191c2e", neon, backdrop)) for neon, backdrop, face in RIVALS]
for index, picture in enumerate(rivals):
    save_picture(picture, f"Avatars/{index}", compact=True)
    save_picture(picture, f"HenchManThumb/{index}", compact=True)
for section, boss in enumerate(SECTION_BOSSES):
    save_picture(rivals[boss], f"SectionSprites/criminal_{section}", compact=True)
