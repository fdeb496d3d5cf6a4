"""The minimaps, and the levels' thumbnails."""

import math

from figure.palette import glowing
from figure.posing import solve
from kit import Vector, grid, merge, mix, spline
from kit.picture import PICTURES_FOLDER
from kit.studio import photograph
from neon.cycles import SADDLE, cycle
from neon.riders import arena_rider
from neon.skins import BIKE_SKINS, RIDER_SKINS
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageOps

from .layout import obstacles, pit_outlines
from .light import SOLID
from .textures import HAZARD, tone

MAP_REACH = 160  # metres from the middle of a map to its edge
THUMBNAIL_SIZE = (480, 300)
RIVAL_PLACES = [(-5.2, 4.5), (-3, 11), (-11, 11)]
PLAYER_COLOR = "#22e0ff"
ENEMY_COLOR = "#ff4a1e"


def minimap(layout):
    size = 1024
    image = Image.new("RGBA", (size, size), (*tone(layout.look.trim, 1), 0))
    pen = ImageDraw.Draw(image)

    def draw(loop, fill, edge):
        corners = [((0.5 + x / MAP_REACH / 2) * size, (0.5 - z / MAP_REACH / 2) * size) for x, z in loop]
        pen.polygon(corners, fill)
        pen.line(corners + corners[:2], edge, 12, "curve")

    draw(layout.outline, (*tone(layout.look.ground, 1.6), 225), layout.look.trim)
    for loop, _ in obstacles(layout):
        draw(loop, layout.look.neon, layout.look.neon)
    for loop in pit_outlines(layout):
        draw(loop, tone(HAZARD, 0.4), HAZARD)
    return image.resize((256, 256), Image.LANCZOS)


def _rider(index, skin, color, bend):
    """A bike at the origin, with a trail that curves away behind it."""
    bike = cycle(index, glowing("bike", BIKE_SKINS[index][skin])).flattened()
    figure = arena_rider(index % 3, glowing("rider", RIDER_SKINS[index % 3][skin])).flattened(solve(SADDLE.leaning(58)))
    course = spline([(0, -1.3), (bend * 0.1, -6), (bend * 0.6, -13), (bend * 2, -21), (bend * 5, -28)], 5)

    def wall(foot, top, paint):
        return grid([[(x, height, z) for x, z in course] for height in (foot, top)]).paint(paint, SOLID)

    trail = wall(0, 1.15, lambda point: mix("#000000", color, 0.25 + point.y * 0.6)) + wall(1.15, 1.3, "#ffffff")
    return (bike + figure.move(*SADDLE.seat)).rotate(z=-math.copysign(14, bend)) + trail


def save_thumbnail(level_key, arena, layout, variant, rivals):
    """The player's bike and its rivals on one of the waypoints, seen from a side that `variant` chooses."""
    spot = Vector(layout.waypoints[(variant * 3) % 8])
    heading = math.degrees(math.atan2(-spot.x, -spot.y))  # toward the middle
    side = 1 if variant % 2 else -1
    riders = [_rider(variant % 4, 0, PLAYER_COLOR, 3 * side).rotate(y=180 + 52 * side).move(x=0.1 * side)]
    riders += [_rider((variant + rival + 1) % 4, 1, ENEMY_COLOR, -2 * side).rotate(y=180 - 12 * side)
               .move(x=side * across, z=ahead) for rival, (across, ahead) in enumerate(RIVAL_PLACES[:rivals])]
    scene = arena.keep(lambda face: not face.material.additive)
    scene += merge(riders).rotate(y=heading).move(spot.x, 0, spot.y)

    eye = spot - (-spot).normalized() * 4.6
    photo = photograph(scene, THUMBNAIL_SIZE, (eye.x, 2.1, eye.y), (5, heading, 0), 56, samples=16)
    sky = ImageOps.colorize(Image.linear_gradient("L").resize(THUMBNAIL_SIZE), layout.look.zenith, layout.look.horizon,
                            whitepoint=105)
    sky.paste(photo, mask=photo)
    bloom = sky.filter(ImageFilter.GaussianBlur(7)).point(lambda level: level * 0.6)

    path = PICTURES_FOLDER / "LevelThumbs" / f"{level_key}.jpg"
    path.parent.mkdir(exist_ok=True)
    ImageChops.screen(sky, bloom).save(path, quality=86)
