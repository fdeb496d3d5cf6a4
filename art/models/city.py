"""The expressway through town: shops and flats along the pavement, towers behind them."""

import random

from highway.backdrop import export_backdrop, ring
from highway.buildings import (SHOP_HEIGHT, STOREY, billboard, block, building, roof_tank, sign_gantry, tower, truss,
                               walls)
from highway.facades import picture
from highway.glow import halo, light_pool
from highway.nature import FOLIAGE, bush, leafy_tree
from highway.patch import ASPHALT_EDGE, BARRIER, LEFT, LENGTH, RIGHT, Patch, level_quad, ribbon
from kit import box, cylinder, lathe, merge, polygon, rod, spline, tube

BUILDING_LINE = 16
CONCRETE = "#cfd0d4"
TINTS = ["#ffd9a8", "#f6b0a0", "#c4dcf4", "#fff2dc", "#b4dcc8", "#d8c8f0", "#ffe28c"]
TOWN_SHOPS = ["CAFE", "MARKET", "PIZZA", "BOOKS", "MOTO PARTS", "DINER"]
NEON = ["#ff3c8c", "#30d8ff", "#ffb030", "#a060ff"]


def concrete_barrier():
    profile = [(ASPHALT_EDGE, 0), (BARRIER, 0.02), (BARRIER + 0.14, 0.3), (BARRIER + 0.17, 0.52), (BARRIER + 0.2, 0.75),
               (BARRIER + 0.42, 0.75), (BARRIER + 0.55, 0)]
    colors = [["#70727a", "#b4b6bc", CONCRETE, stripe, "#e6e6e8", CONCRETE] for stripe in ("#30343c", "#ffc21c")]
    return merge(ribbon(profile, colors[z % 2], z, z + 5) for z in range(0, LENGTH, 5))


def banner():
    cloth = polygon([(8.4, 4.2, 0), (7.5, 4.6, 0), (7.5, 6.6, 0), (8.4, 6.6, 0)], (0, 0, -1))
    return cloth.paint(lambda point: "#ff3c6c" if point.y > 5 else "#ffa030", FOLIAGE)


def bus_shelter():
    frame = block((4.4, 0.15, 1.8), (0, 2.5, 0), "#e03c3c") + block((0.1, 2.5, 1.5), (2, 0, 0), "#3a4250").both_sides()
    return frame + block((4, 2.1, 0.06), (0, 0.3, 0.7), "#9cd0e8") + block((3, 0.1, 0.5), (0, 0.5, 0.3), "#b98a58")


def street_front(patch, side, start=0, end=LENGTH):
    """Fills one side with buildings from z = `start` to `end`."""
    rng = patch.rng
    z = start + 1
    while end - z >= 3 * STOREY:
        bays = min(rng.randint(4, 7), int((end - z) / STOREY))
        floors, width = rng.randint(2, 7), bays * STOREY
        style = rng.choice(["flats", "flats", "brick", "brick", "ribbon", "piers", "hotel"])
        tint = rng.choice(["#ffffff", "#ffe4c0"] if style == "brick" else TINTS)
        front = building(style, bays, 4, floors, tint, rng.sample(TOWN_SHOPS, 2 if bays > 4 else 1), ledges=4)
        roof = SHOP_HEIGHT + floors * STOREY + 0.8
        x = side * (BUILDING_LINE + 2 * STOREY + rng.choice((0, 1.5, 3)))
        spill = light_pool(width * 1.2, 11, "#ffc070", 0.35).move(0, 0.05, -8)
        spill += halo(5, rng.choice(NEON), 0.4).rotate(y=90).move(0, 4, -7.5)
        if floors <= 3:
            patch.place(billboard(rng.choice(["fizz", "pellion"]), 9, 2), x - side, z + 4, side * 25, y=roof)
        elif style == "brick":
            front += roof_tank().move(-width / 4, roof, -3)
        patch.face_road(front, x, z + width / 2, night=spill)
        z += width + rng.choice((0.9, 0.9, 4))


def skyline(patch):
    rng = patch.rng
    for side in (LEFT, RIGHT):
        for z, x in ((15, 46), (48, 70), (80, 48)):
            style = rng.choice(["curtain", "curtain", "ribbon", "piers"])
            tint = rng.choice(["#ffffff", "#b8fff0"] if style == "curtain" else TINTS)
            patch.place(tower(style, rng.choice((6, 7, 8)), rng.choice((12, 16, 16, 21)), tint), side * x, z)


def park(patch, side, start, end):
    inner, outer = sorted((side * 14, side * 34))
    patch.add(level_quad(inner, outer, start, end, 0.05).paint("#62bc48"))
    for z in range(start + 4, end, 7):
        blossom = ("#e0609c", "#ffc4dc") if z % 2 else ("#23803a", "#8fd646")
        patch.place(leafy_tree(patch.rng, *blossom).scale(1.35), side * patch.rng.uniform(16, 28), z)
        patch.place(bush(patch.rng), side * 14.5, z + 2)


def clock_tower():
    shaft = walls("brick", 1, 1, 4).scale(1.56) + block((5.8, 5.4, 5.8), (0, 20, 0), "#f6e6c8")
    dial = cylinder(2.1, 0.2, "z", (0, 22.7, -3), sides=14).paint("#ffffff")
    dial += tube([(0, 24.3, -3.2), (0, 22.7, -3.2), (1.1, 22.2, -3.2)], 0.14, 3).paint("#20242c")
    roof = block((6.6, 7, 6.6), (0, 25.4, 0), "#2ca890", (0.02, 0.02))
    return shaft + roof + merge(dial.rotate(y=turn) for turn in (0, 90, -90))


def high_street(patch):
    street_front(patch, LEFT)
    street_front(patch, RIGHT)
    patch.place(sign_gantry("airport", "downtown"), 0, 62)


def flyover(patch):
    """A railway crosses overhead, with a train on it."""
    for side in (LEFT, RIGHT):
        street_front(patch, side, 0, 56)
        street_front(patch, side, 68)
    deck = block((150, 1.3, 8), (0, 6.6, 0), CONCRETE) + block((150, 0.35, 8.3), (0, 7.6, 0), "#2878d0")
    piers = merge(block((1.4, 6.6, 5), (x, 0, 0), "#b4b6bc", (1.5, 1.3)) for x in (10.2, 34)).both_sides()
    carriage = box((12.6, 3, 2.8), (0, 9.7, -2), bevel=0.4).paint("#f2f4f8")
    carriage += block((12.4, 0.45, 2.9), (0, 8.7, -2), "#ff4a3c")
    carriage += picture("ribbon", 11.4, 1.6, (1.0, 0.25)).move(0, 9.3, -3.5)
    patch.place(deck + piers + merge(carriage.move(x) for x in (-17, -4, 9)), 0, 62)


def town_square(patch):
    street_front(patch, LEFT)
    street_front(patch, RIGHT, 66)
    park(patch, RIGHT, 2, 64)
    patch.place(clock_tower(), 21, 40, night=halo(4.5, "#fff0c0", 0.9).move(0, 22.7, -3.5))


def footbridge(patch):
    street_front(patch, RIGHT)
    street_front(patch, LEFT, 0, 48)
    park(patch, LEFT, 50, 98)
    bow = spline([(-12, 6.5, 0), (-7, 11, 0), (0, 12.6, 0), (7, 11, 0), (12, 6.5, 0)], 3)
    span = tube(bow, 0.3, 5).paint("#f04a38") + truss(-12, 12, 6.8, 1.0, 16, "#ffffff", 0.05)
    span += merge(rod(point, (point[0], 6.6, 0), 0.05, 3, caps=False) for point in bow[2:-2])
    stairs = block((3, 9, 4.4), (13, 0, 0), "#e6e6e8").both_sides()
    lights = merge(halo(1.1, "#40c8ff", 1.0, 6).move(x, y, -2.1) for x, y, _ in bow)
    bridge = span.move(z=-1.6) + span.move(z=1.6) + block((24, 0.5, 3.4), (0, 6.2, 0), CONCRETE) + stairs
    patch.place(bridge, 0, 60, night=lights)


def build(index, landmarks):
    patch = Patch("city", index, lambda *_: 0.0)
    patch.ground(lambda point: "#d4ccc4" if abs(point.x) < 30 else "#9a9ca4", [ASPHALT_EDGE, 12, 22, 40, 450])
    patch.shadow_slant = (0.68, 0.6)  # or the buildings would shade the whole road
    patch.add(concrete_barrier().both_sides())
    patch.street_lamps("#3c4658", banner())
    landmarks(patch)
    skyline(patch)
    patch.face_road(bus_shelter(), 12 if index % 2 else -12, 42, room=5)
    patch.scatter(leafy_tree, 6, 10.6, 11.2)
    patch.scatter(bush, 5, 9.8, 10.2)
    patch.export()


def backdrop():
    rng = random.Random("city")

    def skyscrapers(low, high):
        def make(_):
            width, height = rng.uniform(20, 36), rng.uniform(low, high)
            color = rng.choice(["#7ca4d4", "#a8bcd8", "#5c88c0", "#d4ccd0"])
            mesh = block((width, height + 20, width), (0, -20, 0), color)
            taper = rng.choice([(1, 1), (0.05, 0.05)])
            mesh += block((width * 0.6, height * 0.14, width * 0.6), (0, height, 0), color, taper)
            for y in range(14, int(height) - 6, 11):
                band = polygon([(-0.4, y, 0), (0.4, y, 0), (0.4, y + 4, 0), (-0.4, y + 4, 0)], (0, 0, -1))
                mesh += band.paint("#d8ecff").scale(width, 1, 1).move(z=-width / 2 - 1.5)
            return mesh.rotate(y=rng.uniform(-35, 35))

        return make

    needle = lathe([(9, -20), (3, 150), (17, 162), (17, 170), (4, 180), (0, 245)], 8).paint("#e4ecf8")
    downtown = ring(skyscrapers(80, 170), [*range(-40, 40, 5), *range(40, 320, 14)], 650)
    suburbs = ring(skyscrapers(35, 100), [*range(-38, 40, 4), *range(42, 320, 7)], 580)
    export_backdrop("city", "#a4c4e8", [(downtown, 0.55), (suburbs + ring(lambda _: needle, [4], 615), 0.3)])


for number, variant in enumerate((high_street, flyover, town_square, footbridge)):
    build(number, variant)
backdrop()
