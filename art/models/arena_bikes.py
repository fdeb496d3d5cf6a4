"""The arena's bikes, riders and wreck, and their skins."""

from figure.clips import standing_clips
from figure.palette import glowing, strip
from figure.posing import solve
from kit import Node, export, save_picture
from neon.cycles import SADDLE, cycle, wreck
from neon.riders import arena_rider
from neon.skins import BIKE_SKINS, RIDER_SKINS, skin

for index, skins in enumerate(BIKE_SKINS):
    export(cycle(index, glowing(f"arenaBike{index}", skins[0])), f"arena/bike{index}")

crouch = solve(SADDLE.leaning(58))
for index, skins in enumerate(RIDER_SKINS):
    rider = arena_rider(index, glowing(f"arenaRider{index}", skins[0]))
    export(rider, f"arena/rider{index}", standing_clips())
    export(Node(rider.name, rider.flattened(crouch)), f"arena/seated_rider{index}")

export(wreck(glowing("arenaWreck", skin("#26242c", "#ff6a1a", "#ffd070"))), "arena/wreck")

for folder, table in (("BikesTex", BIKE_SKINS), ("PlayersTex", RIDER_SKINS)):
    for index, skins in enumerate(table):
        for number, colours in enumerate(skins):
            save_picture(strip(colours), f"{folder}/Textures/{index}/{number}")
