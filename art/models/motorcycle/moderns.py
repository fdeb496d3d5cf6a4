"""The water-cooled bikes, with cast wheels and moulded bodywork."""

from figure.clips import Saddle
from kit import Material, box, cylinder, hull, merge, rectangle, rod, text

from .assembly import Chassis, Design
from .bodywork import lining, livery, seat, stripe, tank
from .controls import BLADE_MIRROR, OBLONG_MIRROR, fork, mirrors, windscreen
from .dials import BIG_DIAL, PANEL, Dials
from .finishes import (ALLOY, BLACK, BLUE, BRONZE, CHROME, GOLD, GRAPHITE, GUNMETAL, HEAD_LIGHT, PAINTED, RED,
                       TAIL_LIGHT, WHITE, YELLOW)
from .machinery import (crankcase, indicators, pipe, plate, shock, silencer, swingarm, tail_cluster,
                        water_cooled_block)
from .wheels import Wheel, forked_spokes, mudguard, star_spokes, wheel_mesh

SIREN_RED = Material("sirenRed", "#ff2030", roughness=0.2, emissive="#a00010")
SIREN_BLUE = Material("sirenBlue", "#2060ff", roughness=0.2, emissive="#0830c0")
BEAM_FRAME = [(0.4, 0.86), (0.42, 0.74), (0.0, 0.6), (-0.13, 0.5), (-0.15, 0.3), (-0.26, 0.3), (-0.28, 0.58),
              (-0.1, 0.72)]


def mono_shock(spring):
    return shock((0, 0.4, -0.36), (0, 0.72, -0.26), spring)


def swept_in(mesh, front, back, narrowest):
    """Narrows a mesh from its full width at z = front to `narrowest` of it at z = back."""
    def narrowed(point):
        along = min(1.0, max(0.0, (point.z - front) / (back - front)))
        return (point.x * (1 + (narrowest - 1) * along), point.y, point.z)

    return mesh.deform(narrowed)


def naked():
    front, rear = Wheel(0.71, 0.31, 0.13, 0.075), Wheel(-0.7, 0.32, 0.2, 0.085)
    saddle = Saddle((0, 0.82, -0.27), (0.335, 1.03, 0.32), (0.21, 0.37, -0.2), (0, 11, -3))
    chassis = Chassis(front, rear, 24, 0.7, saddle)
    fuel = tank([(-0.14, 0.76, 0.83, 0.07), (-0.06, 0.73, 0.92, 0.13), (0.06, 0.72, 0.985, 0.19),
                 (0.17, 0.72, 1.0, 0.21), (0.31, 0.74, 0.95, 0.17), (0.38, 0.79, 0.89, 0.07)], stripe(BLACK, 0, 0.055),
                (BLACK, "right", [(-0.15, 0.7), (0.15, 0.7), (0.04, 0.85), (-0.15, 0.84)]), square=2.3, crown=0.02)
    shroud = plate([(0.08, 0.84), (0.33, 0.88), (0.53, 0.73), (0.37, 0.6), (0.26, 0.72)], 0.21, 0.04)
    shroud = swept_in(livery(shroud, (BLACK, "right", [(0.3, 0.79), (0.47, 0.735), (0.37, 0.66)])), 0.45, 0.05, 0.85)
    joints = [(0.05, 0.86, 0.41), (0.15, 0.62, 0.27), (0.17, 0.74, 0.13), (0.18, 0.55, 0.03), (0.15, 0.69, -0.11),
              (0.135, 0.44, -0.22), (0.11, 0.76, -0.4), (0.07, 0.84, -0.7)]
    trellis = merge(rod(start, end, 0.016) for step in (1, 2) for start, end in zip(joints, joints[step:]))
    tail = hull([(-0.9, 0.955, 0.98, 0.025), (-0.78, 0.87, 0.97, 0.085), (-0.56, 0.77, 0.9, 0.135),
                 (-0.38, 0.72, 0.79, 0.12), (-0.15, 0.7, 0.77, 0.1)], square=3, crown=-0.3, sides=12, smooth=35)
    mask = hull([(0.48, 0.76, 1.0, 0.12), (0.57, 0.73, 0.98, 0.135), (0.66, 0.74, 0.87, 0.08), (0.7, 0.75, 0.79, 0.02)],
                crown=-0.25, sides=12, smooth=35)
    mask = lining(mask) + livery(
        mask, (BLACK, "front", [(0, 0.72), (0.14, 0.76), (0.14, 0.93), (0, 0.83)]),
        (HEAD_LIGHT, "front", [(0.015, 0.785), (0.085, 0.815), (0.115, 0.895), (0.015, 0.82)]))
    headers = merge(pipe([(x, 0.56, 0.22), (x, 0.46, 0.31), (x * 0.8, 0.22, 0.27), (0.06, 0.16, 0),
                          (0.15, 0.22, -0.28)], 0.019, 6) for x in (-0.11, 0, 0.11))
    belly = hull([(-0.12, 0.15, 0.2, 0.1), (0.1, 0.13, 0.26, 0.17), (0.3, 0.14, 0.3, 0.15), (0.36, 0.15, 0.19, 0.08)],
                 square=4, sides=12, steps=1, smooth=35)
    return Design(
        chassis, "#ffc81e", Dials(BIG_DIAL, "#14161c", "#ffffff", "#ffd21e", GUNMETAL),
        [wheel_mesh(wheel, forked_spokes, BLACK, 0.15, rim_line=YELLOW) for wheel in (front, rear)],
        body=merge([fuel, shroud, trellis.both_sides().paint(*RED), crankcase(0.3, GRAPHITE, BRONZE),
                    water_cooled_block(ALLOY), headers.paint(*BRONZE), belly.paint(*PAINTED)]),
        back_body=merge([livery(tail, stripe(BLACK, 0, 0.055)), swingarm(rear, ALLOY, 0.05), mono_shock(YELLOW),
                         seat([(-0.56, 0.82, 0.91, 0.08), (-0.47, 0.78, 0.86, 0.135), (-0.28, 0.75, 0.82, 0.14),
                               (-0.09, 0.77, 0.85, 0.075)]), mudguard(rear, -5, 60).paint(*BLACK),
                         silencer((0.15, 0.22, -0.28), (0.22, 0.43, -0.66), 0.066, BLACK, 1.3, ALLOY),
                         tail_cluster(0.93, -0.87)]),
        steered=merge([chassis.on_fork(fork(0.7, GOLD, BLACK, GUNMETAL)), mudguard(front, -35, 42).paint(*PAINTED),
                       mask, indicators(0.18, 0.92, 0.52),
                       mirrors((0.2, 1.04, 0.35), (0.39, 1.16, 0.42), BLADE_MIRROR, BLACK)]),
        bar_finish=GUNMETAL, head_lamp=(0, 0.82, 0.7), tail_lamp=(0, 0.93, -0.9), exhaust_tip=(0.22, 0.43, -0.66))


def police_tourer():
    front, rear = Wheel(0.78, 0.315, 0.13, 0.08), Wheel(-0.74, 0.32, 0.19, 0.09)
    chassis = Chassis(front, rear, 27, 0.72, Saddle((0, 0.8, -0.27), (0.33, 1.06, 0.27), (0.23, 0.32, -0.08)))
    fuel = tank([(-0.13, 0.72, 0.82, 0.08), (-0.04, 0.66, 0.9, 0.15), (0.08, 0.64, 0.965, 0.2),
                 (0.2, 0.64, 0.985, 0.22), (0.33, 0.68, 0.95, 0.2), (0.4, 0.74, 0.89, 0.1)],
                stripe(BLUE, 0, 0.06), stripe(YELLOW, 0.06, 0.072), square=3)
    nose = hull([(0.46, 0.66, 1.05, 0.34), (0.6, 0.68, 1.08, 0.33), (0.78, 0.71, 1.03, 0.25), (0.92, 0.75, 0.93, 0.14),
                 (0.96, 0.79, 0.86, 0.05)], square=2.8, crown=0.08, sides=20)
    nose = lining(nose) + livery(
        nose, stripe(BLUE, 0, 0.06), (BLUE, "right", [(0.4, 0.74), (0.78, 0.76), (0.72, 0.85), (0.4, 0.88)]),
        (BLACK, "front", [(0, 0.775), (0.17, 0.79), (0.23, 0.925), (0, 0.895)]),
        (HEAD_LIGHT, "front", [(0.012, 0.795), (0.155, 0.808), (0.2, 0.905), (0.012, 0.878)]))
    flanks = hull([(0.17, -0.15, 0.33, 0.13), (0.3, -0.05, 0.42, 0.22), (0.52, 0.08, 0.48, 0.27),
                   (0.72, 0.12, 0.62, 0.3), (0.84, 0.3, 0.6, 0.28), (0.9, 0.44, 0.58, 0.22)], "y", 4, crown=-0.1)
    chequers = [(BLUE if (row + column) % 2 else YELLOW, "right",
                 rectangle(0.06 + column * 0.1, 0.16 + column * 0.1, 0.5 + row * 0.08, 0.58 + row * 0.08))
                for row in range(2) for column in range(5)]
    flanks = livery(flanks, (BLACK, "front", rectangle(0, 0.17, 0.2, 0.72)),
                    (GRAPHITE, "right", rectangle(-1, 1, 0, 0.3)), *chequers)
    pannier = box((0.2, 0.32, 0.48), (0.25, 0.58, -0.72), bevel=0.045, taper=(0.95, 1.08))
    pannier = pannier.paint(*PAINTED) + box((0.203, 0.115, 0.508), (0.25, 0.6, -0.72), bevel=0.03).paint(*BLUE)
    lettering = merge(text("POLICE", 0.06, detail=1).rotate(y=-90 * side).move(0.354 * side, 0.6, -0.72)
                      for side in (-1, 1))
    top_box = box((0.34, 0.18, 0.32), (0, 0.92, -0.78), bevel=0.045, taper=(0.88, 0.88))
    beacon_pole = rod((-0.13, 0.8, -0.98), (-0.13, 1.24, -1.0), 0.009).paint(*CHROME)
    flasher = box((0.1, 0.05, 0.07), (0.275, 1.045, 0.54), bevel=0.016)
    beacon = cylinder(0.045, 0.09, at=(-0.13, 1.28, -1.0), sides=10, end_radius=0.036)
    return Design(
        chassis, "#f2f5fa", Dials(PANEL, "#0f1c38", "#ffffff", "#4ab4ff", ALLOY),
        [wheel_mesh(wheel, star_spokes, ALLOY, 0.15) for wheel in (front, rear)],
        body=merge([fuel, nose, flanks, crankcase(0.32), plate(BEAM_FRAME, 0.135, 0.05).paint(*GRAPHITE),
                    windscreen((1.03, 0.76), (1.25, 0.56), 0.25, 0.17, 0.8),
                    mirrors((0.3, 1.0, 0.52), (0.44, 1.15, 0.45), OBLONG_MIRROR, PAINTED)]),
        back_body=merge([seat([(-0.6, 0.76, 0.92, 0.1), (-0.52, 0.73, 0.88, 0.17), (-0.33, 0.71, 0.8, 0.175),
                               (-0.08, 0.74, 0.83, 0.09)]),
                         hull([(-1.02, 0.68, 0.8, 0.09), (-0.8, 0.64, 0.84, 0.16), (-0.4, 0.56, 0.76, 0.16),
                               (-0.1, 0.52, 0.74, 0.13)], square=4, sides=12).paint(*PAINTED),
                         pannier.both_sides(), lettering.paint(*WHITE), livery(top_box, stripe(BLUE, 0, 0.06)),
                         beacon_pole, swingarm(rear, GRAPHITE, 0.045), tail_cluster(0.73, -1.03),
                         silencer((0.16, 0.23, -0.2), (0.21, 0.33, -0.98), 0.056, CHROME).both_sides()]),
        steered=chassis.on_fork(fork(0.72, GUNMETAL, ALLOY, GUNMETAL)) + mudguard(front, -70, 50, depth=0.075).paint(
            *PAINTED),
        bar_finish=ALLOY, head_lamp=(0, 0.85, 0.97), tail_lamp=(0, 0.73, -1.06), exhaust_tip=(0.21, 0.33, -0.98),
        faired=True, extras={"sirenRed": flasher.paint(material=SIREN_RED),
                             "sirenBlue": (flasher.mirrored() + beacon).paint(material=SIREN_BLUE)})


def superbike():
    front, rear = Wheel(0.72, 0.31, 0.13, 0.07), Wheel(-0.71, 0.325, 0.21, 0.08)
    saddle = Saddle((0, 0.84, -0.33), (0.295, 0.945, 0.38), (0.2, 0.41, -0.33), (0, 18, -9), foot_pitch=30)
    chassis = Chassis(front, rear, 24, 0.645, saddle)
    fuel = tank([(-0.2, 0.76, 0.85, 0.07), (-0.12, 0.72, 0.93, 0.125), (0.02, 0.7, 0.965, 0.17),
                 (0.16, 0.7, 0.975, 0.2), (0.29, 0.72, 0.935, 0.17), (0.37, 0.77, 0.87, 0.08)],
                stripe(WHITE, 0, 0.045), stripe(BLACK, 0.052, 0.062),
                (BLACK, "right", [(-0.2, 0.7), (0.14, 0.7), (0.0, 0.85), (-0.2, 0.86)]), square=2.9, crown=0.0)
    nose = hull([(0.53, 0.66, 0.96, 0.26), (0.66, 0.68, 0.97, 0.24), (0.82, 0.7, 0.9, 0.17), (0.96, 0.71, 0.8, 0.08),
                 (1.01, 0.725, 0.75, 0.02)], square=2.5, sides=20, steps=3)
    nose = lining(nose) + livery(
        nose, stripe(WHITE, 0, 0.045), (BLACK, "front", [(0.03, 0.725), (0.16, 0.735), (0.225, 0.86), (0.04, 0.785)]),
        (HEAD_LIGHT, "front", [(0.055, 0.75), (0.145, 0.765), (0.195, 0.835), (0.06, 0.778)]))
    flanks = hull([(0.13, -0.3, 0.34, 0.1), (0.22, -0.28, 0.39, 0.19), (0.36, 0.04, 0.39, 0.225),
                   (0.54, 0.06, 0.46, 0.24), (0.7, 0.1, 0.68, 0.25), (0.8, 0.34, 0.66, 0.225),
                   (0.84, 0.5, 0.64, 0.17)], "y", 4, crown=-0.08, sides=20)
    flanks = livery(flanks, (BLACK, "front", rectangle(0, 0.16, 0.2, 0.7)),
                    (WHITE, "right", [(-0.3, 0.2), (0.0, 0.2), (0.62, 0.68), (0.62, 0.76)]),
                    (BLACK, "right", [(-0.35, 0.1), (0.45, 0.1), (0.45, 0.28), (-0.35, 0.2)]),
                    (BLACK, "right", [(0.12, 0.6), (0.2, 0.6), (0.4, 0.74), (0.22, 0.7)]))
    winglet = box((0.11, 0.012, 0.13), bevel=0.005).rotate(x=16, y=18, z=-10).move(0.28, 0.71, 0.58)
    tail = hull([(-0.99, 0.99, 1.025, 0.035), (-0.85, 0.9, 1.03, 0.09), (-0.64, 0.8, 1.0, 0.14),
                 (-0.53, 0.76, 0.9, 0.145), (-0.38, 0.7, 0.8, 0.125), (-0.15, 0.66, 0.78, 0.1)],
                square=2.6, crown=-0.15)
    tail = livery(tail, stripe(WHITE, 0, 0.045),
                  (BLACK, "right", [(-0.95, 0.9), (-0.3, 0.6), (-0.1, 0.6), (-0.1, 0.7)]),
                  (TAIL_LIGHT, "back", [(0, 0.97), (0.07, 0.99), (0.07, 1.01), (0, 1.005)]))
    return Design(
        chassis, "#e81c2e", Dials(PANEL, "#12141a", "#ffffff", "#ff5a3c", GUNMETAL),
        [wheel_mesh(wheel, forked_spokes, GOLD, 0.16) for wheel in (front, rear)],
        body=merge([fuel, nose, flanks, winglet.both_sides().paint(*BLACK), crankcase(0.3, GRAPHITE, BRONZE),
                    water_cooled_block(GRAPHITE), swept_in(plate(BEAM_FRAME, 0.145, 0.05), 0, 0.4, 0.6).paint(*ALLOY),
                    windscreen((0.915, 0.8), (1.14, 0.58), 0.23, 0.22, 0.95),
                    mirrors((0.2, 0.91, 0.62), (0.38, 1.04, 0.56), BLADE_MIRROR, PAINTED)]),
        back_body=merge([tail, swingarm(rear, GUNMETAL, 0.06), mono_shock(YELLOW), mudguard(rear, 0, 60).paint(*BLACK),
                         seat([(-0.56, 0.84, 0.95, 0.07), (-0.5, 0.8, 0.89, 0.13), (-0.34, 0.77, 0.84, 0.145),
                               (-0.16, 0.78, 0.86, 0.08)]),
                         silencer((0.15, 0.25, -0.28), (0.22, 0.56, -0.82), 0.064, ALLOY, 1.3, BLACK)]),
        steered=chassis.on_fork(fork(0.645, GOLD, BLACK, ALLOY)) + mudguard(front, -50, 42, depth=0.06).paint(*PAINTED),
        bar_finish=GUNMETAL, head_lamp=(0, 0.78, 0.98), tail_lamp=(0, 1.0, -1.0), exhaust_tip=(0.22, 0.56, -0.82),
        clip_ons=True, faired=True)
