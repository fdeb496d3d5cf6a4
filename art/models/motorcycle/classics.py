"""The air-cooled bikes, with tube frames and round lamps."""

from figure.clips import Saddle
from kit import arc, box, cylinder, hull, lathe, merge, rod, sphere

from .assembly import Chassis, Design
from .bodywork import lining, livery, seat, stripe, tank
from .controls import OBLONG_MIRROR, ROUND_MIRROR, fork, mirrors, windscreen
from .dials import BIG_DIAL, TWIN, Dials
from .finishes import (ALLOY, BLACK, BRONZE, CHROME, CREAM, GOLD, GRAPHITE, GUNMETAL, LEATHER, PAINTED, RED, RUBBER,
                       WHITE, YELLOW)
from .machinery import (cradle_frame, crankcase, finned_barrel, indicators, pipe, plate, round_lamp, shock, silencer,
                        swingarm, tail_cluster)
from .wheels import Wheel, mudguard, star_spokes, wheel_mesh, wire_spokes


def twin_shocks(rear, top_y, spring):
    x = rear.width / 2 + 0.06
    return shock((x, rear.radius + 0.02, rear.z + 0.04), (x - 0.01, top_y, rear.z + 0.16), spring).both_sides()


def light_street():
    front, rear = Wheel(0.64, 0.30, 0.095, 0.07), Wheel(-0.62, 0.30, 0.115, 0.075)
    chassis = Chassis(front, rear, 25, 0.70, Saddle((0, 0.79, -0.27), (0.31, 1.03, 0.25), (0.2, 0.31, -0.08)))
    fuel = tank([(-0.12, 0.74, 0.80, 0.07), (-0.04, 0.69, 0.87, 0.125), (0.08, 0.68, 0.935, 0.16),
                 (0.17, 0.69, 0.955, 0.165), (0.27, 0.73, 0.935, 0.125), (0.31, 0.79, 0.89, 0.05)],
                stripe(WHITE, 0, 0.028), (WHITE, "right", [(-0.06, 0.75), (0.3, 0.80), (0.3, 0.85)]), square=2.8)
    tail = hull([(-0.92, 0.77, 0.81, 0.05), (-0.82, 0.71, 0.81, 0.105), (-0.55, 0.66, 0.76, 0.135),
                 (-0.3, 0.55, 0.74, 0.14), (-0.1, 0.56, 0.74, 0.125)], square=3.5, crown=-0.1)
    grab_rail = pipe([(0.12, 0.76, -0.62), (0.125, 0.85, -0.8), (0.07, 0.87, -0.92), (0, 0.87, -0.93)], 0.01, 5)
    exhaust = pipe([(0.02, 0.6, 0.2), (0.07, 0.55, 0.3), (0.12, 0.26, 0.29), (0.15, 0.19, 0.05), (0.17, 0.23, -0.28)],
                   0.019).paint(*CHROME) + silencer((0.17, 0.23, -0.28), (0.18, 0.37, -0.88), 0.046, CHROME)
    return Design(
        chassis, "#1e88f0", Dials(TWIN, "#f4f6fa", "#1c2230", "#1e88f0"),
        [wheel_mesh(wheel, star_spokes, ALLOY, 0.12) for wheel in (front, rear)],
        body=merge([fuel, crankcase(0.2, ALLOY), finned_barrel(0.16, 14, 0.08),
                    cradle_frame(chassis.head, 0.77, -0.78, BLACK)]),
        back_body=merge([livery(tail, (WHITE, "right", [(-0.8, 0.745), (-0.14, 0.62), (-0.14, 0.67)])),
                         seat([(-0.82, 0.78, 0.83, 0.07), (-0.72, 0.75, 0.85, 0.115), (-0.5, 0.72, 0.825, 0.135),
                               (-0.28, 0.71, 0.795, 0.14), (-0.07, 0.73, 0.82, 0.08)]),
                         grab_rail.both_sides().paint(*CHROME), exhaust, swingarm(rear, BLACK, 0.022),
                         twin_shocks(rear, 0.68, RED), mudguard(rear, -70, 20, 0.07).paint(*BLACK),
                         tail_cluster(0.78, -0.93)]),
        steered=merge([chassis.on_fork(fork(0.70, BLACK, ALLOY, GUNMETAL)), mudguard(front, -65, 45).paint(*PAINTED),
                       round_lamp((0, 0.86, 0.55), 0.085, PAINTED), indicators(0.17, 0.85, 0.46),
                       mirrors((0.18, 1.04, 0.29), (0.37, 1.17, 0.36), OBLONG_MIRROR, BLACK)]),
        bar_finish=CHROME, head_lamp=(0, 0.86, 0.59), tail_lamp=(0, 0.78, -0.96), exhaust_tip=(0.18, 0.37, -0.88))


def scrambler():
    front, rear = Wheel(0.73, 0.35, 0.115, 0.085), Wheel(-0.69, 0.33, 0.15, 0.1)
    chassis = Chassis(front, rear, 26, 0.76, Saddle((0, 0.87, -0.26), (0.345, 1.13, 0.28), (0.2, 0.36, -0.07)))
    fuel = tank([(-0.1, 0.81, 0.87, 0.06), (-0.03, 0.77, 0.94, 0.115), (0.1, 0.76, 1.01, 0.15),
                 (0.21, 0.77, 1.035, 0.155), (0.31, 0.81, 1.01, 0.12), (0.35, 0.87, 0.96, 0.05)],
                stripe(BLACK, 0.03, 0.05), (CREAM, "right", [(0.1, 0.78), (0.19, 0.78), (0.29, 0.97), (0.2, 0.97)]),
                (RUBBER, "right", [(-0.04, 0.82), (0.09, 0.81), (0.15, 0.92), (0.02, 0.91)]))
    header = pipe([(0.04, 0.62, 0.19), (0.1, 0.6, 0.31), (0.19, 0.55, 0.2), (0.19, 0.56, -0.1), (0.19, 0.62, -0.36)],
                  0.022).paint(*BRONZE)
    pipes = header + silencer((0.19, 0.62, -0.36), (0.19, 0.73, -0.9), 0.046, ALLOY, cap=BLACK)
    number_board = cylinder(0.1, 0.014, "x", sides=16).scale(1, 0.85, 1.35).move(0.135, 0.69, -0.3).both_sides()
    stone_guard = merge(rod((x, 0.87, 0.635), (x, 1.01, 0.635), 0.004, 4) for x in (-0.04, 0, 0.04))
    beak = mudguard(Wheel(0.66, 0.55, 0.13), -22, 36, 0, 0.04).move(0, -0.3)
    fly_screen = hull([(0.98, 0.5, 0.56, 0.1), (1.08, 0.48, 0.53, 0.13), (1.2, 0.465, 0.485, 0.085)], "y", 3, steps=2)
    return Design(
        chassis, "#ff7a14", Dials(BIG_DIAL, "#20232b", "#f6ecd2", "#ff9a2e", ALLOY),
        [wheel_mesh(wheel, wire_spokes, GOLD, 0.13, knobbly=True) for wheel in (front, rear)],
        body=merge([fuel, crankcase(0.23, GRAPHITE).move(y=0.04), finned_barrel(0.2, 8, 0.08).move(y=0.04),
                    cradle_frame(chassis.head, 0.85, -0.84, BLACK),
                    plate([(-0.1, 0.17), (0.22, 0.17), (0.33, 0.36), (0.27, 0.36), (0.18, 0.24), (-0.1, 0.22)], 0.065,
                          0.13).paint(*ALLOY)]),
        back_body=merge([seat([(-0.8, 0.81, 0.86, 0.07), (-0.74, 0.79, 0.89, 0.12), (-0.4, 0.78, 0.875, 0.135),
                               (-0.16, 0.78, 0.875, 0.12), (-0.05, 0.8, 0.89, 0.07)], LEATHER,
                              [-0.7 + 0.07 * i for i in range(8)]),
                         pipes, number_board.paint(*CREAM), swingarm(rear, ALLOY), twin_shocks(rear, 0.77, YELLOW),
                         mudguard(Wheel(-0.66, 0.5, 0.16), -40, 10, 0).move(0, -0.18).paint(*PAINTED),
                         tail_cluster(0.77, -0.97)]),
        steered=merge([chassis.on_fork(fork(0.76, GOLD, BLACK, GUNMETAL, gaiters=True)),
                       (beak + fly_screen).paint(*PAINTED), round_lamp((0, 0.94, 0.59), 0.08, BLACK),
                       stone_guard.paint(*BLACK), indicators(0.17, 0.93, 0.5),
                       mirrors((0.21, 1.14, 0.32), (0.39, 1.27, 0.39), ROUND_MIRROR, BLACK)]),
        bar_finish=GOLD, head_lamp=(0, 0.94, 0.63), tail_lamp=(0, 0.77, -1.0), exhaust_tip=(0.19, 0.73, -0.9))


def cruiser():
    front, rear = Wheel(0.89, 0.33, 0.13, 0.085), Wheel(-0.76, 0.32, 0.22, 0.11)
    saddle = Saddle((0, 0.67, -0.34), (0.34, 1.07, 0.2), (0.25, 0.3, 0.33), (0, 20, -8), foot_pitch=-28)
    chassis = Chassis(front, rear, 35, 0.78, saddle)
    fuel = tank([(-0.17, 0.64, 0.69, 0.04), (-0.07, 0.66, 0.79, 0.115), (0.08, 0.69, 0.90, 0.18),
                 (0.23, 0.72, 0.955, 0.2), (0.35, 0.76, 0.935, 0.15), (0.4, 0.82, 0.89, 0.05)],
                stripe(CHROME, 0, 0.035), stripe(GOLD, 0.055, 0.062),
                (CREAM, "right", [(-0.08, 0.72), (0.24, 0.77), (0.33, 0.82), (0.26, 0.87)]), square=2.2, crown=0.05)
    vee = finned_barrel(0.2, 26, 0.07, CHROME) + finned_barrel(0.2, -26, -0.02, CHROME)
    air_cleaner = lathe([(0.075, 0), (0.08, 0.04), (0.04, 0.06)], 14, "x", (0.11, 0.57, 0.025)).paint(*CHROME)
    exhausts = merge([
        pipe([(0.08, 0.58, 0.22), (0.16, 0.48, 0.27), (0.19, 0.25, 0.16), (0.2, 0.21, -0.25)], 0.025).paint(*CHROME),
        pipe([(0.08, 0.56, -0.14), (0.19, 0.46, -0.12), (0.21, 0.33, -0.2), (0.21, 0.32, -0.35)], 0.025).paint(*CHROME),
        silencer((0.2, 0.21, -0.25), (0.21, 0.22, -1.05), 0.042, CHROME, cap=CHROME),
        silencer((0.21, 0.32, -0.35), (0.21, 0.32, -0.97), 0.042, CHROME, cap=CHROME)])
    backrest = pipe([(0.13, 0.56, -0.8), (0.1, 0.8, -0.9), (0.06, 0.98, -0.96), (0, 1.01, -0.97)], 0.011, 5)
    bag = box((0.12, 0.24, 0.36), (0.2, 0.52, -0.76), bevel=0.035, taper=(1, 1.12)).paint(*LEATHER)
    straps = merge(box((0.128, 0.17, 0.022), (0.2, 0.56, z)) for z in (-0.85, -0.67)).paint(*BLACK)
    passing_lamps = round_lamp((0, 0, 0), 0.085, CHROME).scale(0.55).move(0.17, 0.8, 0.66).both_sides()
    return Design(
        chassis, "#8a2bd8", Dials(BIG_DIAL, "#f6e9c8", "#33221a", "#b0641c"),
        [wheel_mesh(wheel, wire_spokes, CHROME, 0.14, rim_line=WHITE) for wheel in (front, rear)],
        body=merge([fuel, crankcase(0.25, BLACK, CHROME), vee, air_cleaner,
                    cradle_frame(chassis.head, 0.66, -0.6, BLACK)]),
        back_body=merge([seat([(-0.87, 0.68, 0.73, 0.05), (-0.8, 0.68, 0.78, 0.1), (-0.6, 0.65, 0.79, 0.12),
                               (-0.51, 0.61, 0.77, 0.17), (-0.38, 0.58, 0.675, 0.18), (-0.22, 0.59, 0.67, 0.12),
                               (-0.1, 0.63, 0.72, 0.05)]),
                         livery(mudguard(rear, -100, 60, 0.055, 0.13, 12), stripe(GOLD, 0.055, 0.062)), exhausts,
                         swingarm(rear, BLACK), backrest.both_sides().paint(*CHROME), (bag + straps).both_sides(),
                         sphere((0.07, 0.08, 0.03), (0, 0.91, -0.915), 8, 5).paint(*BLACK), tail_cluster(0.55, -1.08)]),
        steered=merge([chassis.on_fork(fork(0.78, CHROME, CHROME, CHROME)),
                       livery(mudguard(front, -105, 50, 0.035, 0.09, 12), stripe(GOLD, 0.03, 0.037)),
                       round_lamp((0, 0.89, 0.69), 0.1, CHROME), passing_lamps, rod((-0.17, 0.79, 0.59),
                       (0.17, 0.79, 0.59), 0.012).paint(*CHROME),
                       mirrors((0.21, 1.09, 0.26), (0.39, 1.21, 0.31), ROUND_MIRROR, CHROME, CHROME)]),
        bar_finish=CHROME, head_lamp=(0, 0.89, 0.73), tail_lamp=(0, 0.55, -1.11), exhaust_tip=(0.21, 0.22, -1.05))


def cafe_racer():
    front, rear = Wheel(0.71, 0.32, 0.115, 0.08), Wheel(-0.69, 0.32, 0.15, 0.085)
    saddle = Saddle((0, 0.8, -0.36), (0.29, 0.945, 0.37), (0.2, 0.38, -0.3), (0, 18, -8), foot_pitch=28)
    chassis = Chassis(front, rear, 25, 0.645, saddle)
    pinstripes = [stripe(CREAM, 0, 0.034), stripe(GOLD, 0.042, 0.05)]
    fuel = tank([(-0.22, 0.75, 0.81, 0.06), (-0.16, 0.73, 0.88, 0.11), (0.0, 0.72, 0.92, 0.135),
                 (0.18, 0.72, 0.94, 0.17), (0.31, 0.74, 0.915, 0.14), (0.36, 0.79, 0.87, 0.05)], *pinstripes,
                (CREAM, "right", [(0.19 + z, 0.81 + y) for z, y in arc(0.045)]), square=3)
    hump = hull([(-0.9, 0.76, 0.8, 0.03), (-0.84, 0.74, 0.86, 0.085), (-0.7, 0.73, 0.915, 0.125),
                 (-0.58, 0.73, 0.92, 0.13), (-0.56, 0.74, 0.89, 0.11)], square=2.6, crown=0.22)
    exhaust = pipe([(0.07, 0.6, 0.2), (0.1, 0.57, 0.32), (0.14, 0.3, 0.31), (0.17, 0.2, 0.1), (0.18, 0.23, -0.3)],
                   0.021).paint(*BRONZE) + silencer((0.18, 0.23, -0.3), (0.2, 0.4, -0.9), 0.054, CHROME, 1.8, CHROME)
    bullet = hull([(0.53, 0.72, 0.95, 0.2), (0.62, 0.72, 0.975, 0.18), (0.72, 0.745, 0.955, 0.125),
                   (0.77, 0.765, 0.935, 0.088)], square=2.1, sides=20)
    fairing = livery(bullet, *pinstripes) + lining(bullet)
    return Design(
        chassis, "#0fa37a", Dials(TWIN, "#15221f", "#f6f0dc", "#e8b848"),
        [wheel_mesh(wheel, wire_spokes, CHROME, 0.15) for wheel in (front, rear)],
        body=merge([fuel, crankcase(0.28, ALLOY, CHROME), finned_barrel(0.3, 12, 0.08, fins=6),
                    cradle_frame(chassis.head, 0.8, -0.8, ALLOY), fairing, round_lamp((0, 0.85, 0.775), 0.08, BLACK),
                    windscreen((0.96, 0.69), (1.12, 0.55), 0.2, 0.14, 1.0),
                    mirrors((0.18, 0.9, 0.56), (0.36, 1.06, 0.5), ROUND_MIRROR, CHROME, CHROME)]),
        back_body=merge([livery(hump, *pinstripes), exhaust.both_sides(), swingarm(rear, ALLOY, 0.024),
                         seat([(-0.58, 0.74, 0.88, 0.1), (-0.53, 0.73, 0.82, 0.13), (-0.36, 0.73, 0.8, 0.135),
                               (-0.19, 0.74, 0.81, 0.09)], LEATHER, [-0.5 + 0.05 * i for i in range(6)]),
                         plate([(-0.13, 0.7), (-0.46, 0.7), (-0.25, 0.5), (-0.17, 0.5)], 0.115).paint(*PAINTED),
                         twin_shocks(rear, 0.73, GOLD), tail_cluster(0.76, -0.9)]),
        steered=chassis.on_fork(fork(0.645, CHROME, ALLOY, ALLOY)) + mudguard(front, -45, 30).paint(*CHROME),
        bar_finish=CHROME, head_lamp=(0, 0.85, 0.82), tail_lamp=(0, 0.76, -0.93), exhaust_tip=(0.2, 0.4, -0.9),
        clip_ons=True, faired=True)
