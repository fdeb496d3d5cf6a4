"""The three arenas, their minimaps and the pictures of the light trails."""

from coliseum.designs import arena_mesh
from coliseum.layout import layouts
from coliseum.pictures import ENEMY_COLOR, PLAYER_COLOR, minimap
from coliseum.textures import trail_gleam, trail_wall
from kit import Node, export, save_picture

for layout in layouts():
    export(Node("arena", arena_mesh(layout)), f"arena/arena{layout.key}")
    save_picture(minimap(layout), f"HVX/{layout.key}/map_{layout.key}", compact=True)

save_picture(trail_wall(PLAYER_COLOR), "effects/trail_player")
save_picture(trail_wall(ENEMY_COLOR), "effects/trail_enemy")
save_picture(trail_gleam(), "effects/trail_gleam")
