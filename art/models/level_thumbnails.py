"""A picture of each arena level, for the level list."""

import plistlib

from coliseum.designs import arena_mesh
from coliseum.layout import TABLE, layouts
from coliseum.pictures import save_thumbnail

arenas = {layout.key: (arena_mesh(layout), layout) for layout in layouts()}
static_data = plistlib.loads((TABLE.parents[1] / "StaticData.plist").read_text("utf-8-sig").encode())

for section, levels in static_data["Levels"].items():
    for number, level in levels.items():
        save_thumbnail(f"{section}_{number}", *arenas[level["arenaId"]], int(number), int(level["levelAiNumber"]))
