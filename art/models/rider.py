"""The rider with all his clips, and the suits that he and the drag-race opponents wear."""

from figure.body import assemble
from figure.clips import crash_clip, seated_clips, standing_clips
from figure.looks import GLOVES, HELMET, OPPONENTS, PLAYER_SUITS, SUIT
from figure.palette import strip
from kit import export, save_picture
from motorcycle.garage import designs

clips = standing_clips() + [crash_clip()]
for index, design in enumerate(designs()):
    clips += seated_clips(design.chassis.saddle, index)
export(assemble("rider", SUIT, HELMET), "riders/rider", clips)

for index, suit in enumerate(PLAYER_SUITS):
    save_picture(strip(suit), f"riders/suits/{index}")
save_picture(strip(GLOVES), "riders/gloves")
for index, (suit, _, _) in enumerate(OPPONENTS):
    save_picture(strip(suit), f"riders/opponents/{index}")
