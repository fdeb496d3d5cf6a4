"""The mountain pass: snowy forest, chalets and a ski lift under high peaks."""

import random

from highway.backdrop import export_backdrop, ring
from highway.buildings import STOREY, billboard, block, gable_roof, house, truss, walls
from highway.facades import picture
from highway.glow import halo, light_pool
from highway.nature import SNOW, distant_pine, mountain, rock, snowy_pine
from highway.patch import BARRIER, LEFT, LENGTH, RIGHT, Patch, guard_rail, ramp, wire
from kit import box, cylinder, grid, merge, mix, rod, sphere, tube

SHADED_SNOW = "#c4dcf8"
GRANITE = "#6c7890"
TIMBER = "#7c4a2a"
RED = "#e0302c"
FESTIVE = ["#ff5040", "#ffd040", "#40e080", "#50b0ff"]


def land(patch, x, z):
    return ramp(abs(x), 16, 110) * (14 + 20 * patch.swell(x, z, 50)) * (1.0 if x < 0 else 0.65)


def snow_bank(patch, side):
    """What the plough has pushed up behind the rail."""
    def row(z):
        crest = 0.55 + 0.8 * patch.swell(side * 9, z, 4)
        profile = [(7.5, 0.02), (8.2, 0.25), (9.0, crest), (9.8, crest * 0.9), (11.5, -0.05)]
        return [(side * x, y, z) for x, y in profile]

    bank = grid([row(z) for z in range(0, LENGTH + 1, 4)], (0, 1, 0), smooth=70)
    return bank.paint(lambda point: mix(SHADED_SNOW, "#ffffff", point.y * 1.3))


def marker_poles():
    bands = (rod((0, y * 0.6, 0), (0, y * 0.6 + 0.6, 0), 0.05, 3, caps=False).paint(RED if y % 2 else "#ffffff")
             for y in range(1, 4))
    pole = merge(bands)
    return merge(pole.move(BARRIER + 0.3, 0, z) for z in range(10, LENGTH, 20))


def snowman():
    balls = ((0.95, 0.7), (0.7, 1.9), (0.48, 2.85))
    body = merge(sphere(radius, (0, y, 0), 8, 5) for radius, y in balls).paint(SNOW)
    hat = cylinder(0.55, 0.06, at=(0, 3.25, 0), sides=8) + cylinder(0.33, 0.55, at=(0, 3.5, 0), sides=8)
    eyes_and_buttons = [(0.17, 3, -0.42), (-0.17, 3, -0.42), (0, 2.1, -0.66), (0, 1.8, -0.7)]
    coal = merge(box((0.1, 0.1, 0.1), at) for at in eyes_and_buttons)
    nose = cylinder(0.0, 0.5, "z", (0, 2.85, -0.68), sides=4, end_radius=0.1).paint("#ff7a1c")
    arms = rod((0.6, 2.1, 0), (1.6, 2.8, 0), 0.05, 3).both_sides().paint(TIMBER)
    return body + (hat + coal).paint("#20242c") + nose + arms + cylinder(0.52, 0.2, at=(0, 2.48, 0), sides=8).paint(RED)


def chalet(patch, x, z, bays=3, floors=2):
    lodge = house("logs", bays, 3, floors, "#ffffff", SNOW, "#9a5c30", roof_thickness=0.6)
    if floors > 1:
        lodge += block((bays * STOREY, 0.9, 1.1), (0, STOREY - 0.2, -1.5 * STOREY - 0.55), TIMBER)
        lodge += block((bays * STOREY + 0.1, 0.18, 1.2), (0, STOREY + 0.7, -1.5 * STOREY - 0.55), SNOW)
    spill = light_pool(16, 12, "#ffb860", 0.4).move(0, 0.4, -7)
    patch.place(lodge, x, z, turn=55 if x > 0 else -55, room=9, night=spill)


def bell_tower():
    spire = block((7.4, 11, 7.4), (0, 4 * STOREY, 0), "#b8342c", (0.02, 0.02))
    return walls("flats", 2, 2, 4, "#fff0d8") + spire + block((6.6, 3.4, 6.6), (0, -3, 0), GRANITE)


def village(patch):
    for x, z, floors in ((-22, 14, 2), (22, 26, 1), (-21, 42, 2), (21, 58, 2), (-20, 82, 1), (40, 44, 2)):
        chalet(patch, x, z, floors=floors)
    patch.place(bell_tower(), 22, 84, room=7)
    patch.place(snowman(), 12.5, 44, turn=25, room=5)
    for z in (38, 66):
        points = wire((-9, 8, z), (9, 8, z), 1.2, 12)
        patch.add((tube(points, 0.04, 3, caps=False) + rod((9, 0, z), (9, 8.2, z), 0.13, 5).both_sides()).paint(TIMBER))
        for i, point in enumerate(points[1:-1]):
            patch.add(sphere(0.2, point, 4, 2).paint(FESTIVE[i % 4]))
            patch.night += halo(0.8, FESTIVE[i % 4], 1.0, 6).move(point.x, point.y, z - 0.3)


def ski_lift(patch):
    z = 58
    heads = [(x, patch.height(x, z) + 15, z) for x in (-62, -15, 15, 62)]
    pylon = block((0.8, 16, 0.8), (0, -1, 0), "#4c5870", (0.6, 0.6)) + block((0.5, 0.4, 4), (0, 14.8, 0), "#4c5870")
    gondola = box((2.2, 2.1, 1.9), (0, -2.6, 0), bevel=0.3)
    fittings = (box((1.7, 0.8, 1.96), (0, -2.3, 0)) + rod((0, 0, 0), (0, -1.6, 0), 0.07, 3)).paint("#24405e")
    for x, _, _ in heads:
        patch.place(pylon, x, z, room=5)
    for i, (start, end) in enumerate(zip(heads, heads[1:])):
        for lane, stop, color in ((-1.7, 2, FESTIVE[i]), (1.7, 4, RED)):
            points = wire(start, end, 1.6, 6)
            cable = tube(points, 0.06, 3, caps=False).paint("#30343c")
            patch.add((cable + (gondola.paint(color) + fittings).move(*points[stop])).move(z=lane))
    chalet(patch, 24, 78, bays=4)
    patch.place(billboard("ski", 8, 3.5), 15.5, 24, turn=18, room=8)
    patch.place(snowman(), -12.5, 40, turn=-25, room=5)


def crags(patch):
    for side in (LEFT, RIGHT):
        for z in (20, 52, 80):
            size = patch.rng.uniform(6, 9)
            patch.place(rock(patch.rng, GRANITE, size, SNOW).scale(1, 1.5, 1), side * (size + 18), z, room=size)
    patch.place(mountain(patch.rng, 36, 44, GRANITE, SNOW, 0.35), -80, 50, room=28)


def timber_gate(patch):
    posts = block((0.8, 8.4, 0.8), (9.2, 0, 0), TIMBER) + rod((9.2, 4.6, 0), (6.4, 7.1, 0), 0.22, 4).paint(TIMBER)
    roof = gable_roof(2.2, 20, 0.9, SNOW, TIMBER, 0.45, 0.5).rotate(y=90).move(y=8.6)
    sign = picture("ski", 4.6, 2.3).move(0, 5.9, -0.4)
    gate = posts.both_sides() + truss(-9.2, 9.2, 7.1, 1.3, 12, TIMBER, 0.14) + roof + sign
    patch.place(gate, 0, 62)
    chalet(patch, -21, 36, bays=2, floors=1)


def build(index, landmarks):
    patch = Patch("snow", index, land)
    patch.ground(lambda point: mix(SHADED_SNOW, "#ffffff", 0.3 + patch.swell(point.x, point.z, 22)), mottle=0.05)
    patch.add((guard_rail(TIMBER) + marker_poles()).both_sides() + snow_bank(patch, LEFT) + snow_bank(patch, RIGHT))
    patch.street_lamps("#2c3c50")
    landmarks(patch)
    patch.scatter(snowy_pine, 8, 12.5, 19, room=3)
    patch.scatter(lambda rng: snowy_pine(rng, 3, 5), 10, 20, 36, room=3)
    patch.scatter(distant_pine, 34, 34, 105)
    patch.scatter(lambda rng: rock(rng, GRANITE, rng.uniform(1, 2), SNOW), 4, 12, 20)
    patch.export()


def backdrop():
    rng = random.Random("snow")

    def peaks(low, high):
        return lambda _: mountain(rng, rng.uniform(100, 125), rng.uniform(low, high), "#6c84b0", "#ffffff", 0.42, 11)

    export_backdrop("snow", "#a8c8f4", [(ring(peaks(130, 215), range(-7, 345, 17), 575), 0.3),
                                        (ring(peaks(55, 95), range(2, 355, 16), 500), 0.15)])


for number, variant in enumerate((village, crags, ski_lift, timber_gate)):
    build(number, variant)
backdrop()
