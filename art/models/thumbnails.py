"""The menus' pictures of the bikes and of the arena's riders, in every skin."""

from figure.clips import idle
from figure.palette import glowing
from figure.posing import solve
from kit.studio import thumbnail
from motorcycle.assembly import assemble
from motorcycle.garage import designs
from neon.cycles import cycle
from neon.riders import arena_rider
from neon.skins import BIKE_SKINS, RIDER_SKINS

THREE_QUARTERS = (9, -116, 0)

for index, design in enumerate(designs()):
    bike = assemble(index, design).flattened(without=["cockpitArms"])
    low, high = bike.bounds()
    middle = (0, 0.61, (low.z + high.z) / 2 + 0.03)
    thumbnail(bike, f"bikes/thumbnails/{index}", (512, 320), middle, 1.52, THREE_QUARTERS)

for index, skins in enumerate(BIKE_SKINS):
    for number, colours in enumerate(skins):
        bike = cycle(index, glowing("skin", colours)).flattened()
        thumbnail(bike, f"BikesTex/Thumbnail/{index}/{number}", (384, 240), (0, 0.58, 0.03), 1.9, THREE_QUARTERS)

for index, skins in enumerate(RIDER_SKINS):
    for number, colours in enumerate(skins):
        rider = arena_rider(index, glowing("skin", colours)).flattened(solve(idle(0.3)))
        thumbnail(rider, f"PlayersTex/Thumbnail/{index}/{number}", (256, 256), (0, 1.49, 0), 0.92, (3, 205, 0))
