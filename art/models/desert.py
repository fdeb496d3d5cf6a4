"""The desert road: dunes, cacti and red buttes, with a lonely stop now and then."""

import random

from highway.backdrop import export_backdrop, ring
from highway.buildings import billboard, block, building, house, shop_floor
from highway.glow import halo, light_pool
from highway.nature import FOLIAGE, bush, mesa, mottled, mountain, rock, roughened, saguaro, tuft
from highway.patch import LEFT, LENGTH, RIGHT, Patch, guard_rail, ramp, wire
from kit import box, cylinder, lathe, merge, mix, polygon, rod, sphere, spline, tube

SANDSTONE = "#d2703e"
TIMBER = "#7a5436"
STEEL = "#c8ccd2"


def land(patch, x, z):
    dunes = ramp(abs(x), 22, 60) * 8 * patch.swell(x, z, 28)
    return dunes + ramp(abs(x), 70, 160) * 10 * patch.swell(x, z, 70)


def telegraph_line():
    arms = box((2.4, 0.14, 0.14), (0, 7.5, 0)) + box((1.5, 0.12, 0.12), (0, 6.8, 0))
    pole = rod((0, 0, 0), (0, 8.2, 0), 0.14, 5) + arms
    wires = merge(tube(wire((x, 7.65, 0), (x, 7.65, LENGTH / 3), 0.9, 4), 0.025, 3, caps=False) for x in (-1.05, 1.05))
    span = pole.paint(TIMBER) + wires.paint("#3a3030")
    return merge(span.move(-11.5, 0, 4 + i * LENGTH / 3) for i in range(3))


def trestle(foot, head, height, color):
    """Four braced legs."""
    leg = rod((foot, -1, foot), (head, height, head), 0.12, 4, caps=False)
    middle = (foot + head) / 2
    leg += tube([(foot, 0, foot), (-middle, height / 2, middle), (head, height, head)], 0.06, 3, caps=False)
    return merge(leg.rotate(y=turn) for turn in range(0, 360, 90)).paint(color)


def water_tower():
    tank = cylinder(2.8, 4, at=(0, 12, 0)).paint("#f0e6d4")
    tank += cylinder(2.86, 1.1, at=(0, 12, 0), caps=False).paint("#0e9c9c")
    return trestle(3, 1.9, 10, TIMBER) + tank + lathe([(3.2, 14), (0, 15.8)]).paint("#c8402c")


def wind_pump():
    vane = polygon([(-0.1, 0.5, 0), (0.1, 0.5, 0), (0.42, 2.3, 0.15), (-0.42, 2.3, -0.15)], (0, 0, -1))
    rotor = merge(vane.rotate(z=angle) for angle in range(0, 360, 30)).paint("#f4f0e8", FOLIAGE)
    tail = polygon([(0, 0, 0), (1.8, 0.8, 2.6), (1.8, -0.8, 2.6)]).paint("#d8402c", FOLIAGE)
    return trestle(1.5, 0.2, 10.5, "#8a7868") + (rotor + tail).move(0, 10.6, -0.6)


def wind_turbine(rng):
    blade = polygon([(0, 0, 0), (1.2, 3, 0), (0.1, 15, 0), (-0.4, 3, 0)], (0, 0, -1)).paint("#ffffff", FOLIAGE)
    first = rng.uniform(0, 120)
    rotor = merge(blade.rotate(z=first + angle) for angle in (0, 120, 240)) + sphere((1, 1, 2.2), (0, 0, 1), 5, 3)
    return cylinder(1.0, 34, at=(0, 15, 0), sides=6, end_radius=0.5) + rotor.move(0, 32, -1.4)


def filling_station():
    canopy = block((13, 0.9, 7), (0, 4.6, 0), "#f6f0e4") + block((13.2, 0.35, 7.2), (0, 4.85, 0), "#d8301f")
    pump = block((0.9, 1.8, 0.6), (2.2, 0, 0), "#d8301f") + block((0.7, 0.5, 0.66), (2.2, 1.1, 0), "#fff6e0")
    return canopy + (pump + block((0.35, 4.6, 0.35), (4.6, 0, 0), STEEL)).both_sides()


def truck_stop(patch):
    lights = light_pool(22, 16, "#fff0c8", 0.5).move(y=0.1) + halo(6, "#fff0c8", 0.35).rotate(y=90).move(y=3.5)
    patch.face_road(filling_station(), 16, 46, room=9, night=lights)
    diner = shop_floor(["DINER", "MOTO PARTS"], 18, 8, "#f0dcc0") + block((19, 0.6, 9), (0, 4.4, 0), "#0e9c9c")
    patch.face_road(diner, 21, 70, room=11, y=0)
    patch.place(billboard("fuel", 6, 8), 18, 28, turn=10, room=4, night=halo(6, "#ff5030", 0.4).move(0, 9.5, -0.5))
    patch.place(water_tower(), -20, 70, room=6)
    patch.place(mesa(patch.rng, 22, 34), -85, 40, room=30)


def canyon(patch):
    """Cliffs close in, and a natural arch spans the road."""
    rng = patch.rng
    for side in (LEFT, RIGHT):
        for z in (18, 50, 82):
            cliff = mesa(rng, rng.uniform(11, 13), rng.uniform(18, 32))
            patch.place(cliff, side * rng.uniform(35, 40), z, room=20, y=0)
    bow = spline([(-18, -2, 0), (-16, 8, 0), (-8, 15, 1), (3, 16, 0), (14, 10, -1), (17.5, -2, 0)], 2)
    thickness = [2.0 + 3.2 * (abs(x) / 18) ** 3 for x, _, _ in bow]
    arch = roughened(tube(bow, thickness, 6), rng, 0.6).flat()
    arch = arch.paint(lambda point: mix("#c4562e", "#eea462", point.y / 18))
    patch.place(mottled(arch, rng, 0.22), 0, 62)


def ranch(patch):
    patch.place(wind_pump(), 16, 36, turn=15, room=4)
    patch.face_road(house("logs", 2, 3, 1, "#ffe0c0", "#b4402c", "#a06838"), 22, 52, room=8)
    patch.place(billboard("pellion"), -19, 76, turn=-20, room=6)
    fence = merge(box((0.08, 0.14, 60), (0, y, 30)) for y in (0.8, 1.35))
    fence += merge(rod((0, 0, z), (0, 1.6, z), 0.1, 4, caps=False) for z in range(0, 61, 4))
    patch.place(fence.paint("#e8dcc8"), 12.5, 15)
    patch.scatter(wind_turbine, 3, 50, 100, LEFT)
    patch.place(mesa(patch.rng, 26, 40), 105, 55, room=35)


def motel(patch):
    for z, floors in ((36, 1), (56, 2)):
        adobe = building("shutters", 5, 3, floors, "#f6b884", trim="#c8703c", ledges=1)
        patch.face_road(adobe, -22, z, room=10, y=0)
    patch.place(billboard("motel", 7, 6.5), -16, 20, turn=-12, room=4, night=halo(7, "#20e0d0", 0.4).move(0, 8, -0.5))
    for x, z, radius, height in ((30, 30, 3.2, 19), (40, 44, 4.5, 27), (33, 74, 3, 14), (-80, 80, 16, 36)):
        patch.place(mesa(patch.rng, radius, height, 7), x, z, room=radius * 2)


def build(index, landmarks):
    patch = Patch("desert", index, land)
    patch.ground(lambda point: mix("#e8a458", "#ffd488", patch.swell(point.x, point.z, 28)))
    patch.add(guard_rail(TIMBER).both_sides() + telegraph_line())
    patch.street_lamps("#8a8078")
    landmarks(patch)
    patch.scatter(saguaro, 6, 12.5, 22)
    patch.scatter(lambda rng: saguaro(rng).scale(1.3), 4, 24, 60)
    patch.scatter(lambda rng: rock(rng, SANDSTONE, rng.uniform(0.7, 2)), 8, 12, 26)
    patch.scatter(lambda rng: rock(rng, SANDSTONE, rng.uniform(3, 6)), 4, 30, 75)
    patch.scatter(lambda rng: bush(rng, "#6a7434", "#b4b858").scale(0.8), 8, 10, 32)
    patch.scatter(lambda rng: tuft(rng, rng.choice(["#58a878", "#d8b850"]), 1.3, 7), 14, 9, 18, room=0)
    patch.export()


def backdrop():
    rng = random.Random("desert")
    ranges = ring(lambda _: mountain(rng, 105, rng.uniform(45, 85), "#b06858", "#c88068"), range(0, 360, 13), 590)
    buttes = ring(lambda _: mesa(rng, rng.uniform(20, 52), rng.uniform(55, 100)),
                  [-8, 6, 17, -22, *range(33, 330, 19)], 500)
    export_backdrop("desert", "#ecc0b0", [(ranges, 0.5), (buttes, 0.2)])


for number, variant in enumerate((truck_stop, canyon, ranch, motel)):
    build(number, variant)
backdrop()
