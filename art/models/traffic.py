"""The ten kinds of highway traffic. Hull stations are (z, half width, bottom, top), from tail to nose."""

from highway.coachwork import AMBER, BLACK, CHROME, PLASTIC, RED, WHITE, Vehicle, cabin, hull, panel
from kit import arc, box, cylinder, export, merge, rod, text, tube

POLICE_BLUE = "#16347e"
YELLOW = "#ffc413"


def lettering(words, height, y, z, font="wide"):
    """Words for whoever follows the vehicle."""
    return text(words, height, font, detail=1).move(0, y, z)


def saloon(name, **colors):
    """The four-door body that the taxi and the patrol car share."""
    body = hull([(-2.3, 0.8, 0.36, 0.96), (-2.15, 0.89, 0.27, 1.02), (-1.4, 0.92, 0.22, 1.02), (0.95, 0.92, 0.22, 0.98),
                 (1.85, 0.9, 0.22, 0.9), (2.18, 0.85, 0.25, 0.83), (2.3, 0.74, 0.32, 0.76)])
    car = Vehicle(name, body, cabin((0.96, 0.84, -1.62, 1.12), (1.43, 0.67, -1.0, 0.36)), (-1.35, 1.42), **colors)
    car.window([(-0.68, 1.07), (0.68, 1.07), (0.56, 1.4), (-0.56, 1.4)], "back")
    car.window([(-0.72, 1.02), (0.72, 1.02), (0.58, 1.41), (-0.58, 1.41)], "front")
    car.window([(-1.25, 1.05), (-0.26, 1.04), (-0.26, 1.39), (-0.85, 1.39)], "right")
    car.window([(-0.17, 1.04), (0.82, 1.03), (0.26, 1.39), (-0.17, 1.39)], "right")
    car.doors((-0.88, -0.21, 0.88), 0.32, 0.9)
    car.tail_lamps(panel(0.36, 0.84, 0.76, 0.91, 0.03), panel(0.52, 0.84, 0.68, 0.75))
    car.head_lamps([(0.42, 0.62), (0.8, 0.64), (0.82, 0.77), (0.46, 0.74)], panel(0.58, 0.8, 0.55, 0.61))
    car.grille(0.36, 0.55, 0.73)
    car.bumpers(0.43)
    car.plates(0.68, 0.43)
    car.mirrors(1.05, 0.74)
    car.exhausts(0.55)
    return car


def taxi():
    car = saloon("taxi", livery=YELLOW)
    car.fit(box((0.72, 0.22, 0.24), (0, 1.62, -0.3), taper=(0.85, 0.7)), "#fff6d0")
    sign = lettering("TAXI", 0.13, 1.62, -0.125)
    car.fit((sign + sign.rotate(y=180)).move(z=-0.3), BLACK)
    for i in range(12):
        z, y = -0.85 + i * 0.14, 0.6 + i % 2 * 0.09
        car.mark(panel(z, z + 0.14, y, y + 0.09), "right", BLACK)
    for i in range(7):
        x, y = -0.315 + i * 0.09, 0.78 + i % 2 * 0.07
        car.mark(panel(x, x + 0.09, y, y + 0.07), "back", BLACK)
    return car


def police_car():
    car = saloon("policecar", livery=POLICE_BLUE, top_livery=WHITE)
    car.mark(panel(-0.88, 0.88, 0.3, 0.97), "right", WHITE, 0.7)
    car.mark(arc(0.14, 90, 450, 6, (0.35, 0.62)), "right", YELLOW, 2)
    car.mark(panel(-0.5, 0.5, 1.2, 2.1), "top", WHITE)
    car.mark(panel(-0.34, 0.34, 0.77, 0.93), "back", WHITE)
    car.fit(lettering("POLICE", 0.11, 0.85, -2.33), POLICE_BLUE)
    car.light_bar(1.5, -0.25)
    push_bar = [(-0.34, 0.4, 2.42), (-0.34, 0.84, 2.4), (0.34, 0.84, 2.4), (0.34, 0.4, 2.42)]
    car.fit(tube(push_bar, 0.035, 4), BLACK)
    return car


def hatchback():
    body = hull([(-1.95, 0.8, 0.36, 1.0), (-1.82, 0.87, 0.26, 1.04), (-1.2, 0.89, 0.22, 1.04), (0.9, 0.89, 0.22, 0.98),
                 (1.55, 0.87, 0.22, 0.9), (1.84, 0.81, 0.25, 0.82), (1.95, 0.7, 0.32, 0.73)])
    car = Vehicle("car", body, cabin((0.97, 0.81, -1.92, 1.15), (1.47, 0.66, -1.52, 0.3)), (-1.22, 1.2), 0.33)
    car.window([(-0.66, 1.1), (0.66, 1.1), (0.55, 1.42), (-0.55, 1.42)], "back")
    car.window([(-0.7, 1.02), (0.7, 1.02), (0.57, 1.45), (-0.57, 1.45)], "front")
    car.window([(-1.42, 1.12), (-0.42, 1.06), (-0.42, 1.42), (-1.22, 1.42)], "right")
    car.window([(-0.33, 1.06), (0.85, 1.03), (0.2, 1.42), (-0.33, 1.42)], "right")
    car.fit(box((1.2, 0.045, 0.3), (0, 1.5, -1.56), bevel=0.015))
    car.fit(rod((0, 1.54, -1.1), (0, 1.8, -1.32), 0.01, 3), BLACK)
    car.doors((-0.38, 0.72), 0.32, 0.92)
    car.tail_lamps([(0.42, 0.85), (0.83, 0.8), (0.8, 0.97), (0.48, 0.96)], panel(0.58, 0.83, 0.72, 0.79))
    car.head_lamps([(0.38, 0.63), (0.76, 0.66), (0.78, 0.83), (0.46, 0.76)], panel(0.55, 0.76, 0.55, 0.61))
    car.grille(0.32, 0.55, 0.69, bars=1)
    car.bumpers(0.42)
    car.plates(0.7, 0.42, YELLOW)
    car.mirrors(1.06, 0.74)
    car.exhausts(-0.5)
    return car


def sports_car():
    body = hull([(-2.2, 0.88, 0.3, 0.88), (-2.05, 0.96, 0.2, 0.93), (-1.3, 1.0, 0.15, 0.95), (0, 0.96, 0.15, 0.85),
                 (1.35, 0.99, 0.15, 0.84), (1.95, 0.92, 0.15, 0.66), (2.25, 0.72, 0.2, 0.48)])
    top = cabin((0.8, 0.83, -1.95, 1.1), (1.17, 0.58, -0.7, 0.16))
    car = Vehicle("sportscar", body, top, (-1.32, 1.33), 0.34, rims="#f0c850")
    car.window([(-0.58, 0.98), (0.58, 0.98), (0.48, 1.15), (-0.48, 1.15)], "back")
    car.window([(-0.7, 0.87), (0.7, 0.87), (0.5, 1.16), (-0.5, 1.16)], "front")
    car.window([(-1.05, 0.96), (0.68, 0.89), (0.08, 1.14), (-0.58, 1.14)], "right")
    car.mark(panel(0.05, 0.24, 1.1, 2.24), "top", WHITE, pair=True)
    car.mark(panel(0.05, 0.24, -0.72, 0.16), "top", WHITE, on=top, pair=True)
    car.mark([(-0.8, 0.35), (-0.2, 0.42), (-0.8, 0.72)], "right", BLACK)
    car.fit(box((1.86, 0.05, 0.36), (0, 1.2, -2.02), bevel=0.02), BLACK)
    car.fit(box((0.05, 0.3, 0.16), (0.55, 1.04, -1.98)).both_sides(), BLACK)
    car.fit(box((0.03, 0.16, 0.44), (0.94, 1.21, -2.02)).both_sides())
    car.mark(panel(-0.84, 0.84, 0.6, 0.82, 0.05), "back", BLACK)
    car.tail_lamps(panel(0.2, 0.66, 0.67, 0.76, 0.03), arc(0.06, steps=6, centre=(0.75, 0.715)))
    car.head_lamps([(0.42, 0.53), (0.78, 0.6), (0.82, 0.72), (0.55, 0.65)], panel(0.56, 0.8, 0.36, 0.42))
    car.grille(0.5, 0.24, 0.42, bars=0)
    car.fit(box((1.5, 0.2, 0.3), (0, 0.27, -2.06)) + box((1.6, 0.04, 0.4), (0, 0.16, 2.08)), PLASTIC)
    car.floor += 0.08
    car.exhausts(-0.56, -0.43, 0.43, 0.56)
    car.plates(0.5, 0.32)
    car.mirrors(0.92, 0.6, 0.08)
    return car


def gangster_car():
    body = hull([(-2.65, 0.88, 0.36, 0.88), (-2.5, 0.96, 0.28, 0.93), (-1.4, 0.98, 0.2, 0.97), (1.2, 0.98, 0.2, 0.97),
                 (2.5, 0.96, 0.26, 0.93), (2.65, 0.9, 0.34, 0.88)], shoulder=0.08)
    top = cabin((0.94, 0.88, -1.5, 0.95), (1.33, 0.74, -1.1, 0.45))
    gold = "#f2be45"
    car = Vehicle("gangstercar", body, top, (-1.5, 1.7), 0.35, livery="#35204e", top_livery="#efe4cc", rims=gold)
    car.window(panel(-0.45, 0.45, 1.07, 1.27, 0.06), "back")
    car.window([(-0.76, 1.0), (0.76, 1.0), (0.64, 1.3), (-0.64, 1.3)], "front")
    car.window([(-0.85, 1.02), (0.7, 1.02), (0.34, 1.29), (-0.75, 1.29)], "right")
    car.fit(tube([(0.88, 0.92, -1.3), (0.88, 0.96, -2.2), (0.86, 1.04, -2.66)], [0.01, 0.08, 0.1], 4).both_sides())
    car.fit(cylinder(0.33, 0.16, "z", (0, 0.8, -2.68), sides=14), "#efe4cc")
    car.fit(cylinder(0.19, 0.2, "z", (0, 0.8, -2.68), sides=10), gold)
    car.fit(box((0.5, 0.14, 0.8), (0, 1.03, 1.7), taper=(0.8, 0.8)), CHROME)
    car.mark(panel(-2.5, 2.5, 0.81, 0.84), "right", gold)
    car.doors((-0.6, 0.8), 0.3, 0.8)
    car.tail_lamps(panel(0.68, 0.86, 0.55, 0.84, 0.05), arc(0.07, steps=8, centre=(0.53, 0.66)))
    car.head_lamps(arc(0.115, steps=8, centre=(0.72, 0.7)), arc(0.06, steps=6, centre=(0.52, 0.66)))
    car.grille(0.42, 0.52, 0.84, bars=4)
    car.bumpers(0.42, CHROME)
    car.mirrors(1.03, 0.6, 0.09, CHROME)
    car.exhausts(-0.6, 0.6)
    return car


def pickup():
    body = hull([(-2.6, 0.95, 0.52, 1.24), (-2.5, 0.99, 0.44, 1.26), (1.3, 0.99, 0.38, 1.26), (2.35, 0.97, 0.42, 1.2),
                 (2.6, 0.88, 0.5, 1.1)], shoulder=0.08)
    top = cabin((1.22, 0.92, -0.55, 1.42), (1.82, 0.77, -0.45, 0.78))
    car = Vehicle("pickup", body, top, (-1.55, 1.65), 0.43)
    car.window(panel(-0.62, 0.62, 1.42, 1.76, 0.05), "back")
    car.window([(-0.8, 1.3), (0.8, 1.3), (0.67, 1.78), (-0.67, 1.78)], "front")
    car.window([(-0.3, 1.32), (1.15, 1.32), (0.66, 1.76), (-0.27, 1.76)], "right")
    car.mark(panel(-0.82, 0.82, -2.46, -0.62), "top", BLACK)
    car.fit(box((0.75, 0.42, 0.8), (-0.36, 1.44, -1.9), bevel=0.03), "#c9914e")
    car.fit(box((0.79, 0.06, 0.84), (-0.36, 1.46, -1.9)), "#7c5228")
    car.fit(cylinder(0.29, 0.5, at=(0.44, 1.48, -1.95), sides=8), "#e2462e")
    roll_bar = [(-0.84, 1.25, -0.75), (-0.72, 1.92, -0.7), (0.72, 1.92, -0.7), (0.84, 1.25, -0.75)]
    car.fit(tube(roll_bar, 0.045, 5) + rod((0.73, 1.85, -0.72), (0.86, 1.25, -1.5), 0.04, 4).both_sides(), CHROME)
    car.mark(panel(-0.68, 0.68, 0.92, 1.08), "back", PLASTIC)
    car.mark(panel(-0.13, 0.13, 0.98, 1.03), "back", CHROME, 2)
    car.doors((-0.42, 1.08), 0.48, 1.18)
    car.tail_lamps(panel(0.74, 0.93, 0.86, 1.16, 0.03), panel(0.74, 0.93, 0.73, 0.85))
    car.head_lamps(panel(0.56, 0.86, 0.86, 1.04, 0.04), panel(0.56, 0.86, 0.76, 0.84))
    car.grille(0.5, 0.72, 1.05, bars=3)
    car.bumpers(0.57, CHROME, 0.2)
    car.plates(0.78, 0.57)
    car.mirrors(1.38, 1.05, 0.18, BLACK)
    car.exhausts(0.6)
    return car


def box_van(name, **colors):
    body = hull([(-2.6, 0.97, 0.4, 1.3), (-2.5, 1.01, 0.32, 1.3), (1.6, 1.01, 0.28, 1.28), (2.35, 0.97, 0.3, 1.12),
                 (2.6, 0.84, 0.38, 0.95)], shoulder=0.06)
    top = cabin((1.2, 0.99, -2.6, 1.9), (2.24, 0.89, -2.54, 1.0))
    van = Vehicle(name, body, top, (-1.55, 1.62), 0.37, **colors)
    van.window([(-0.85, 1.36), (0.85, 1.36), (0.78, 2.02), (-0.78, 2.02)], "front")
    van.window([(0.3, 1.38), (1.56, 1.34), (1.02, 1.98), (0.3, 1.98)], "right")
    van.mark(panel(-0.012, 0.012, 0.55, 2.2), "back", PLASTIC, 0.8, on=body + top)
    van.mark(panel(0.05, 0.22, 1.0, 1.05), "back", BLACK, 2)
    van.doors((-0.95, 0.2, 1.12), 0.38, 1.2)
    van.tail_lamps(panel(0.76, 0.94, 0.8, 1.18, 0.03), panel(0.76, 0.94, 0.65, 0.79))
    van.head_lamps([(0.5, 0.78), (0.88, 0.8), (0.9, 1.04), (0.56, 0.96)], panel(0.6, 0.88, 0.68, 0.76))
    van.grille(0.44, 0.64, 0.92)
    van.bumpers(0.48, height=0.22)
    van.plates(0.72, 0.48)
    van.mirrors(1.48, 1.4, 0.26, BLACK)
    van.exhausts(-0.6)
    return van


def delivery_van():
    van = box_van("van")
    for side in (-1, 1):
        van.window(panel(side * 0.08, side * 0.74, 1.5, 2.04, 0.07), "back")
    van.mark([(-2.35, 1.45), (-0.2, 1.45), (0.05, 2.0), (-2.35, 2.0)], "right", WHITE, on=van.top)
    van.mark(arc(0.2, steps=8, centre=(-1.9, 1.72)), "right", AMBER, 2, on=van.top)
    van.mark(panel(-1.55, -0.45, 1.66, 1.78), "right", PLASTIC, 2, on=van.top)
    van.fit(merge(box((1.6, 0.1, 0.06), (0, 2.36, z)) for z in (-2.0, -0.8, 0.4)), BLACK)
    van.fit(ladder(3.3, 0.5, 6).move(-0.3, 2.45, -0.9), CHROME)
    return van


def police_van():
    van = box_van("policevan", livery=POLICE_BLUE, top_livery=WHITE, rims="#8c95a3")
    for side in (-1, 1):
        van.window(panel(side * 0.14, side * 0.68, 1.76, 2.08, 0.05), "back")
    for x in (0.28, 0.41, 0.54):
        van.mark(panel(x - 0.012, x + 0.012, 1.76, 2.08), "back", CHROME, 2.5, on=van.top, pair=True)
    for z in (-2.1, -1.1):
        van.window(panel(z, z + 0.75, 1.72, 2.02, 0.05), "right")
    van.fit(lettering("POLICE", 0.26, 1.52, -2.62), POLICE_BLUE)
    van.mark(panel(-0.72, 0.72, 1.1, 1.22), "back", YELLOW)
    van.mark(panel(-2.45, 2.0, 1.02, 1.16), "right", YELLOW)
    van.light_bar(2.3, -2.1, 0.72)
    van.light_bar(2.3, 0.6, 0.72)
    return van


def ladder(length, width, rungs):
    """Lies along z about the origin."""
    rails = box((0.06, 0.1, length), (width / 2, 0, 0)).both_sides()
    places = (length * ((i + 0.5) / rungs - 0.5) for i in range(rungs))
    return rails + merge(rod((-width / 2, 0, z), (width / 2, 0, z), 0.025, 3, caps=False) for z in places)


def bus():
    body = hull([(-4.8, 1.17, 0.48, 1.6), (-4.68, 1.24, 0.38, 1.6), (4.65, 1.24, 0.34, 1.6), (4.8, 1.14, 0.4, 1.6)],
                shoulder=0.04)
    top = cabin((1.55, 1.225, -4.8, 4.8), (3.0, 1.16, -4.72, 4.58), corner=0.18)
    coach = Vehicle("bus", body, top, (-2.7, 3.0), 0.48, top_livery=WHITE)
    coach.window(panel(-0.95, 0.95, 1.85, 2.55, 0.1), "back")
    coach.window(panel(-1.06, 1.06, 1.62, 2.62, 0.08), "front")
    for i in range(7):
        coach.window(panel(-4.35 + i * 1.25, -3.2 + i * 1.25, 1.78, 2.7, 0.08), "right")
    for side, turn, z in (("back", 0, -4.77), ("front", 180, -4.67)):
        coach.mark(panel(-0.8, 0.8, 2.66, 2.93), side, BLACK, on=top)
        coach.fit(lettering("42 EXPRESS", 0.16, 2.79, z, "tall").rotate(y=turn), AMBER)
    for y in (1.0, 1.12, 1.24, 1.36):
        coach.mark(panel(-0.62, 0.62, y, y + 0.06), "back", BLACK)
    coach.mark(panel(-4.65, 4.6, 1.2, 1.32), "right", WHITE)
    coach.fit(box((1.5, 0.22, 2.4), (0, 3.17, -1.5), bevel=0.08), "#c3cad4")
    coach.tail_lamps(panel(0.86, 1.1, 0.82, 1.25, 0.06), panel(0.86, 1.1, 1.29, 1.48, 0.06))
    coach.head_lamps(panel(0.62, 1.06, 0.8, 1.02, 0.06), panel(0.8, 1.06, 1.06, 1.18))
    coach.grille(0.5, 0.8, 1.1)
    coach.bumpers(0.56, height=0.28)
    coach.plates(0.85, 0.56, YELLOW)
    coach.mirrors(2.3, 4.6, 0.42, BLACK)
    return coach


def fire_truck():
    body = hull([(-3.8, 1.17, 0.55, 1.6), (-3.72, 1.21, 0.48, 1.6), (3.65, 1.21, 0.45, 1.6), (3.8, 1.12, 0.5, 1.58)],
                shoulder=0.04)
    cab = cabin((1.55, 1.19, 1.35, 3.78), (2.55, 1.1, 1.4, 3.5))
    lockers = box((2.36, 1.05, 5.0), (0, 2.08, -1.3), bevel=0.06)
    truck = Vehicle("firetruck", body, cab + lockers, (-2.1, 2.45), 0.5, livery="#e3231c")
    truck.window(panel(-1.0, 1.0, 1.72, 2.44, 0.08), "front", on=cab)
    truck.window([(2.5, 1.72), (3.52, 1.72), (3.34, 2.42), (2.5, 2.42)], "right")
    truck.window(panel(1.62, 2.36, 1.72, 2.42), "right")
    shutters = [("right", z, z + 1.4) for z in (-3.55, -2.0, -0.45)] + [("back", -0.75, 0.75)]
    for side, start, end in shutters:
        truck.mark(panel(start, end, 1.65, 2.45), side, "#cfd5de", on=lockers)
        for y in (1.85, 2.05, 2.25):
            truck.mark(panel(start, end, y, y + 0.025), side, "#79818e", 2, on=lockers)
    truck.mark(panel(-3.7, 3.62, 1.25, 1.42), "right", WHITE)
    for x in (0.0, 0.34):
        chevron = [(x, 1.5), (x + 0.17, 1.5), (x + 0.47, 1.0), (x + 0.3, 1.0)]
        truck.mark(chevron, "back", YELLOW, pair=True)
    truck.fit(ladder(6.0, 0.9, 11).rotate(x=-3).move(0, 2.98, -0.9), CHROME)
    truck.fit(box((1.0, 0.3, 0.9), (0, 2.72, -2.9), taper=(0.9, 0.6)) + box((0.9, 0.5, 0.1), (0, 2.84, 1.0)), PLASTIC)
    truck.light_bar(2.62, 3.0, 0.9, (RED, RED))
    truck.light_bar(2.58, -3.6, 1.08, (RED, RED))
    truck.tail_lamps(panel(0.9, 1.12, 0.88, 1.25, 0.05), panel(0.9, 1.12, 1.29, 1.48, 0.05))
    truck.head_lamps(panel(0.7, 1.06, 0.9, 1.14, 0.06), panel(0.8, 1.06, 1.2, 1.32))
    truck.grille(0.6, 0.86, 1.46, bars=4)
    truck.bumpers(0.64, CHROME, 0.26)
    truck.plates(0.88, 0.64)
    truck.mirrors(2.05, 3.45, 0.38, BLACK)
    return truck


for build in (bus, hatchback, fire_truck, police_car, sports_car, taxi, delivery_van, pickup, gangster_car, police_van):
    vehicle = build()
    export(vehicle.assemble(), f"traffic/{vehicle.name}")
