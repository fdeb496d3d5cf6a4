"""The coast road: sand and sea on the right, a pastel resort under green hills on the left."""

import random

from highway.backdrop import export_backdrop, ring
from highway.buildings import billboard, block, building, gable_roof, house, shop_floor, truss
from highway.glow import halo
from highway.nature import FOLIAGE, bush, clump, mountain, palm, rock, tuft
from highway.patch import BARRIER, LEFT, LENGTH, RIGHT, Patch, level_quad, ramp, striped_kerb, wire
from kit import Material, arc, cylinder, extrude, grid, lathe, loft, merge, mix, polygon, rod, sphere, tube

WATER = Material("sea", shader="water", roughness=0.15)
SEA_LEVEL = -1.2
SHORE = 25  # x of the waterline
WHITE = "#ffffff"
TIMBER = "#c49a68"
BRIGHT = ["#ff4f5e", "#ffc72e", "#18b8d8", "#ff7fb0", "#38c878", "#ff8a30"]
PASTELS = ["#ffb4a0", "#ffe088", "#9cecd8", "#ffbcd8", "#a4d4ff"]


def land(patch, x, z):
    if x > 0:
        return SEA_LEVEL * max(0.0, x - 12) / (SHORE - 12)
    return ramp(-x, 42, 150) * (12 + 26 * patch.swell(x, z, 60))


def sea(patch):
    bands = [(-1.0, WHITE), (1.2, WHITE), (2.0, "#86f0e0"), (14, "#22d0d4"), (55, "#0c9cd8"), (520, "#0a6cc8")]

    def shoreline(z):
        return SHORE - 3.5 + 3 * patch.swell(0, z, 9)

    def color(point):
        return min(bands, key=lambda band: abs(shoreline(point.z) + band[0] - point.x))[1]

    rows = [[(shoreline(z) + out, SEA_LEVEL + 0.4, z) for out, _ in bands] for z in range(0, LENGTH + 1, 5)]
    return grid(rows, (0, 1, 0)).paint(color, WATER)


def railing():
    """Open enough for a rider to see the beach through."""
    x = BARRIER + 0.08
    rails = merge(rod((x, y, 0), (x, y, LENGTH), 0.05, 4, caps=False) for y in (0.42, 0.74))
    posts = merge(rod((x, 0, z), (x, 0.82, z), 0.08, 4, caps=False) for z in range(2, LENGTH, 4))
    return (rails + posts).paint(WHITE) + striped_kerb("#f4f4f0", "#18a8c8")


def parasol(rng):
    color = rng.choice(BRIGHT)
    canopy = lathe([(1.6, 2.1), (0, 2.75)], 8, caps=False, smooth=0.0).paint(color, FOLIAGE)
    canopy.faces[::2] = canopy.paint(WHITE).faces[::2]
    lounger = extrude([(-0.9, 0.2), (0.5, 0.2), (1.05, 0.7), (1.0, 0.78), (0.45, 0.32), (-0.9, 0.32)], 0.7)
    shade = (canopy + rod((0, -0.2, 0), (0, 2.7, 0), 0.04, 3, caps=False)).rotate(z=rng.uniform(-9, 9))
    return shade + lounger.paint(rng.choice(BRIGHT)).rotate(y=-90).move(0, 0, 1)


def hut(color):
    door = block((0.9, 1.9, 0.1), (0, 0.1, -1.3), WHITE)
    band = block((2.46, 0.3, 2.66), (0, 1.3, 0), WHITE)
    roof = gable_roof(2.4, 2.6, 1.0, WHITE, color, 0.12, 0.25).move(y=2.3)
    return block((2.4, 2.7, 2.6), (0, -0.4, 0), color) + door + band + roof


def lifeguard_tower():
    legs = merge(rod((x * 1.3, -0.5, z * 1.3), (x, 2.6, z), 0.1, 4, caps=False) for x in (-1, 1) for z in (-1, 1))
    cabin = block((2.2, 2.1, 2.2), (0, 2.7, 0), "#ff4040") + block((2.26, 0.8, 1.6), (0, 3.6, 0), "#27486c")
    cabin += block((1.6, 0.8, 2.26), (0, 3.6, 0), "#27486c") + block((3.2, 0.7, 3.2), (0, 4.8, 0), WHITE, (0.2, 0.2))
    flag = polygon([(0, 7.2, 0), (1.5, 6.8, 0), (0, 6.3, 0)]).paint("#ffc72e", FOLIAGE)
    return legs + cabin + block((3.4, 0.2, 3.4), (0, 2.5, 0)) + rod((0, 5, 0), (0, 7.2, 0), 0.05, 3) + flag


def surfboards(rng):
    board = sphere((0.33, 1.35, 0.06), (0, 1.05, 0), 4, 5)
    return merge(board.paint(color).rotate(z=rng.uniform(-10, 10)).move(i * 0.8)
                 for i, color in enumerate(rng.sample(BRIGHT, 3)))


def sailing_boat(rng):
    sections = [[(-half, 1.0, z), (half, 1.0, z), (half * 0.5, 0, z * 0.85), (-half * 0.5, 0, z * 0.85)]
                for z, half in ((-4, 1.0), (0, 1.4), (3, 0.9), (5, 0.05))]
    main = polygon([(0, 1.8, 0.4), (0, 11, 0.4), (0.8, 1.8, -4)]).paint(WHITE, FOLIAGE)
    jib = polygon([(0, 1.4, 4.8), (0, 10, 0.6), (0.9, 1.8, 0.9)]).paint(rng.choice(BRIGHT), FOLIAGE)
    boat = loft(sections).paint(rng.choice(BRIGHT)) + main + jib + rod((0, 1, 0.5), (0, 11.3, 0.5), 0.09, 3)
    return boat.rotate(z=6, y=rng.choice((-1, 1)) * rng.uniform(55, 120))


def lighthouse(rng):
    stripes = (lathe([(3 - i * 0.24, i * 3.6), (2.76 - i * 0.24, i * 3.6 + 3.6)], 10, caps=False)
               .paint("#ee3434" if i % 2 else WHITE) for i in range(5))
    lantern = cylinder(2.6, 0.5, at=(0, 18.2, 0), sides=10).paint("#30384a")
    lantern += cylinder(1.3, 2.2, at=(0, 19.5, 0), sides=8).paint("#ffeea0")
    lantern += cylinder(1.9, 1.8, at=(0, 21.5, 0), sides=8, end_radius=0).paint("#ee3434")
    rocks = merge(rock(rng, "#9a8f88", 4).move(rng.uniform(-6, 6), 0, rng.uniform(-6, 6)) for _ in range(6))
    return (merge(stripes) + lantern).move(y=2) + rocks


def ferris_wheel(radius=12.0):
    """Returns the wheel and its lights."""
    hub = radius + 3
    frame = merge(rod((x, 0, 1), (0, hub, 0.6), 0.3, 4) for x in (-6, 6))
    lights = halo(3, "#ffd070").move(0, hub, -1)
    spoke = rod((0, 0, 0), (0, radius, 0), 0.12, 3, caps=False)
    spoke += rod((0, radius, 0), (radius * 0.5, radius * 0.866, 0), 0.2, 3, caps=False)
    for i, (x, y) in enumerate(arc(radius, steps=12, centre=(0, hub))):
        frame += spoke.rotate(z=i * 30).move(y=hub) + block((2, 1.7, 1.6), (x, y - 1.9, 0), BRIGHT[i % 6], (0.7, 0.7))
        lights += halo(2.4, BRIGHT[i % 6], 1.0, 6).move(x, y - 0.8, -1.2)
    return frame, lights


def pier(patch, z):
    patch.add(block((62, 0.4, 6), (47, 0.7, z), TIMBER) + truss(16, 78, 1.1, 0.9, 20, WHITE, 0.05).move(z=z - 2.9))
    patch.add(merge(block((0.4, 3, 5.4), (x, -2.2, z), "#7a5a3c") for x in range(20, 80, 7)))
    wheel, lights = ferris_wheel()
    patch.place(wheel, 56, z, y=1.1, night=lights)
    patch.place(hut("#ffc72e").scale(1.5), 34, z + 0.8, y=1.4)


def bunting(patch, z):
    """Flags strung across the road, which are coloured lamps by night."""
    points = wire((-8.9, 8.2, z), (8.9, 8.2, z), 1.3, 16)
    patch.add(tube(points, 0.03, 3, caps=False) + rod((8.9, 0, z), (8.9, 8.4, z), 0.11, 5).both_sides())
    for i, (start, end) in enumerate(zip(points, points[1:])):
        x, y, _ = (start + end) / 2
        patch.add(polygon([start, end, (x, y - 1.0, z)]).paint(BRIGHT[i % 6], FOLIAGE))
        patch.night += halo(0.7, BRIGHT[i % 6], 1.0, 6).move(x, y - 0.2, z - 0.1)


def hotels(patch):
    fronts = [(20, 2, "#ffd978", ["SURF SHOP", "CAFE"]), (52, 5, "#8ce8d4", ["ICE CREAM", "PIZZA"]),
              (84, 7, "#ffb0a0", [])]
    for z, floors, tint, shops in fronts:
        patch.face_road(building("hotel", 6, 4, floors, tint, shops, WHITE, ledges=1), -26, z, room=11)
    for x, z in ((-15.5, 12), (-15.5, 21), (-15.5, 31), (16, 18), (15.8, 25)):
        patch.place(palm(patch.rng), x, z)
        patch.place(bush(patch.rng) if x < 0 else parasol(patch.rng), x, z + 3)
    for i, color in enumerate(BRIGHT):
        patch.place(hut(color), 16.5, 38 + i * 4.2, turn=50, room=3)


def promenade(patch):
    for z, shops in ((14, ["SURF SHOP", "CAFE"]), (40, ["ICE CREAM", "PIZZA"]), (66, ["MARKET", "SURF SHOP"])):
        parade = building("shutters", 6, 3, patch.rng.randint(1, 3), patch.rng.choice(PASTELS), shops, WHITE)
        patch.face_road(parade, -21, z, room=9)
    patch.place(billboard("bay"), -17, 90, turn=-20, room=5)
    pier(patch, 60)
    bunting(patch, 36)
    bunting(patch, 62)


def villas(patch):
    for z in (10, 32, 56, 82):
        villa = house("shutters", 3, 3, patch.rng.randint(1, 2), patch.rng.choice(PASTELS), "#e8683c")
        patch.face_road(villa, patch.rng.uniform(-26, -21), z, room=8)
    patch.place(lighthouse(patch.rng), 46, 70, y=SEA_LEVEL, night=halo(9, "#fff0b0", 1.0).move(0, 21.5, -2.5))
    patch.scatter(lambda rng: rock(rng, "#9a8f88", 1.8), 5, 22, 32, RIGHT)


def resort(patch):
    patch.face_road(building("hotel", 8, 4, 11, "#fff6ea", trim="#30c0d0", ledges=1), -32, 30, room=15)
    patch.face_road(building("flats", 5, 4, 4, "#ffc2b4", ["CAFE", "ICE CREAM"], WHITE, 2), -23, 72, room=10)
    patch.place(billboard("fizz"), -16, 8, turn=-20, room=5)
    kiosk = shop_floor(["ICE CREAM"], 8, 5, "#ffd0e4") + block((9.5, 2, 6.5), (0, 4.4, 0), "#e8c070", (0.3, 0.1))
    patch.place(kiosk.scale(0.8), 17, 66, turn=35, room=6, y=-0.6)


def build(index, landmarks):
    patch = Patch("beach", index, land)
    patch.ground(lambda point: mix("#fcd98e", "#e4b468", ramp(point.x, 14, 21)), [7.6, 12, 16, 20, 28], RIGHT, 0.04)
    patch.ground(lambda point: mix("#7ccc48", "#35a048", patch.swell(point.x, point.z, 20)), side=LEFT)
    patch.add(sea(patch) + railing().both_sides() + level_quad(-10.4, -7.6, 0, LENGTH, 0.008).paint("#f0dcc0"))
    patch.street_lamps("#f2f4f6")
    landmarks(patch)
    patch.place(lifeguard_tower(), 18, 12 + index * 3, turn=15, room=4)
    patch.scatter(palm, 8, 10, 13)
    patch.scatter(lambda rng: palm(rng, steps=2), 3, 14, 40, LEFT)
    patch.scatter(parasol, 8, 13, 19, RIGHT, room=2.5)
    patch.scatter(surfboards, 2, 11, 14, RIGHT)
    patch.scatter(lambda rng: tuft(rng, "#a8c850"), 12, 8.8, 12, RIGHT, room=0)
    patch.scatter(lambda rng: bush(rng, light=rng.choice(["#74c83e", "#74c83e", "#ff6aa8"])), 12, 11, 15, LEFT)
    patch.scatter(lambda rng: clump(rng, rng.uniform(4, 7), "#1c7438", "#5cbc44", (0, 2, 0)), 10, 44, 110, LEFT)
    patch.scatter(sailing_boat, 2, 42, 130, RIGHT, y=SEA_LEVEL + 0.2)
    patch.export()


def backdrop():
    rng = random.Random("beach")

    def hills(low, high):
        return lambda _: mountain(rng, rng.uniform(90, 120), rng.uniform(low, high), "#3aa850", "#68c058")

    def island(_):
        return mountain(rng, rng.uniform(40, 70), rng.uniform(24, 48), "#e8d8a0", "#40b058", line=0.12)

    export_backdrop("beach", "#8cc4ec", [(ring(hills(95, 150), range(-172, -10, 16), 580), 0.45),
                                         (ring(hills(45, 75), range(-178, 0, 14), 520), 0.22),
                                         (ring(island, (7, 24, 30, 52, 85, 92, 130, 160), 590), 0.35)])


for number, variant in enumerate((hotels, promenade, villas, resort)):
    build(number, variant)
backdrop()
