"""The rider's body, standing with his arms at his sides. Limbs end in balls at the joints so that bends stay closed."""

from kit import Mesh, Node, Vector, box, decal, hull, merge, rectangle, sphere
from kit.mesh import rotation_matrix

from .glove import WRIST, glove
from .palette import ACCENT, DARK, LIGHT, MAIN, PANEL, SHELL, STRIPE, VISOR, dye

HIPS, WAIST, NECK = Vector((0, 0.97, 0)), Vector((0, 1.05, 0)), Vector((0, 1.53, 0))
ARM = [Vector((0.215, y, 0)) for y in (1.43, 1.14, 0.87)]  # shoulder, elbow, wrist
LEG = [Vector((0.10, y, 0)) for y in (0.93, 0.51, 0.10)]  # hip, knee, ankle
HANGING_HAND = rotation_matrix(90, 90, 0)  # turns the right glove from a grip to the rider's side
SIDES = {"left": -1, "right": 1}


def _upright(stations, x=0.0, sides=12, steps=1, square=2.2):
    return hull(stations, "y", square, sides=sides, steps=steps, smooth=70).move(x=x)


def _laid_on(surface, *patches):
    """Decals of (cell, side, outline), on both halves of the body."""
    return merge(dye(decal(surface, outline, side, 0.002), cell) for cell, side, outline in patches).both_sides()


def helmet():
    shell = _upright([(1.535, -0.045, 0.135, 0.075), (1.56, -0.095, 0.165, 0.108), (1.62, -0.128, 0.166, 0.126),
                      (1.70, -0.140, 0.146, 0.132), (1.77, -0.112, 0.110, 0.108), (1.812, -0.06, 0.056, 0.058),
                      (1.823, -0.012, 0.008, 0.01)], sides=20, steps=2, square=2.1)
    opening = [(-0.005, 1.665), (0.05, 1.635), (0.2, 1.618), (0.2, 1.728), (0.03, 1.728), (-0.005, 1.705)]
    visor = decal(shell, opening, "right", 0).both_sides().deform(lambda p: (p.x * 1.04, p.y, p.z * 1.04))
    spoiler = hull([(-0.158, 1.735, 1.748, 0.045), (-0.125, 1.69, 1.765, 0.06), (-0.06, 1.74, 1.795, 0.045)], sides=8,
                   steps=1, square=4)
    hinge = sphere((0.008, 0.02, 0.02), (0.131, 1.684, -0.005), 8, 4).both_sides()
    stripes = _laid_on(shell, (STRIPE, "top", rectangle(0.012, 0.045, -0.2, 0.128)),
                       (STRIPE, "right", [(0.14, 1.565), (0.12, 1.595), (-0.14, 1.68), (-0.12, 1.61)]),
                       (DARK, "front", [(0, 1.56), (0.02, 1.56), (0.036, 1.6), (0, 1.6)]))
    collar = _upright([(1.48, -0.06, 0.06, 0.062), (1.57, -0.06, 0.06, 0.06)], sides=8)
    return merge([dye(shell, SHELL), dye(visor, VISOR), dye(spoiler, DARK), dye(hinge + collar, DARK), stripes])


def torso(pads):
    chest = _upright([(0.98, -0.07, 0.07, 0.10), (1.04, -0.105, 0.105, 0.148), (1.15, -0.10, 0.112, 0.150),
                      (1.30, -0.118, 0.138, 0.185), (1.42, -0.112, 0.118, 0.200), (1.485, -0.08, 0.07, 0.15),
                      (1.515, -0.06, 0.055, 0.07)], sides=16, steps=2, square=2.5)
    hump = _upright([(1.17, -0.105, -0.08, 0.02), (1.28, -0.15, -0.08, 0.06), (1.42, -0.175, -0.08, 0.078),
                     (1.495, -0.12, -0.06, 0.05)], sides=10, steps=2)
    flank = [(0.085, 1.0), (0.25, 1.0), (0.25, 1.34), (0.12, 1.2)]
    livery = _laid_on(chest, (PANEL, "front", flank), (PANEL, "back", flank),
                      (LIGHT, "front", [(0.006, 1.27), (0.2, 1.37), (0.2, 1.425), (0.006, 1.335)]),
                      (ACCENT, "front", [(0.006, 1.235), (0.17, 1.32), (0.17, 1.342), (0.006, 1.257)]),
                      (DARK, "front", rectangle(0, 0.005, 1.04, 1.5)),
                      (ACCENT, "back", [(0.06, 1.27), (0.2, 1.37), (0.2, 1.41), (0.06, 1.32)]))
    return merge([dye(chest, MAIN), dye(hump, pads), livery])


def pelvis():
    seat = _upright([(0.845, -0.04, 0.04, 0.05), (0.89, -0.11, 0.09, 0.155), (0.97, -0.125, 0.108, 0.175),
                     (1.05, -0.108, 0.108, 0.153), (1.10, -0.07, 0.07, 0.11)], sides=16, square=2.5)
    return dye(seat, PANEL)


def upper_arm(pads):
    x = ARM[0].x
    arm = _upright([(1.12, -0.04, 0.04, 0.04), (1.17, -0.052, 0.052, 0.05), (1.29, -0.062, 0.066, 0.058),
                    (1.42, -0.066, 0.066, 0.062)], x)
    band = _upright([(1.27, -0.064, 0.068, 0.060), (1.30, -0.066, 0.070, 0.062)], x)
    return dye(arm, MAIN) + dye(band, ACCENT) + dye(sphere((0.072, 0.074, 0.074), (x - 0.003, 1.415, 0), 12, 6), pads)


def lower_arm():
    x = ARM[0].x
    arm = _upright([(0.92, -0.036, 0.036, 0.034), (1.06, -0.054, 0.052, 0.05), (1.14, -0.048, 0.048, 0.048)], x)
    cuff = _upright([(0.86, -0.032, 0.032, 0.028), (0.90, -0.04, 0.04, 0.037), (0.965, -0.052, 0.052, 0.049)], x)
    return dye(arm, MAIN) + dye(cuff + sphere((0.055, 0.06, 0.06), (x, 1.14, -0.004), 10, 5), PANEL)


def hand():
    return glove(close_up=False).move(*-WRIST).transform(HANGING_HAND).move(*ARM[2])


def upper_leg():
    x = LEG[0].x
    thigh = _upright([(0.49, -0.05, 0.05, 0.05), (0.56, -0.066, 0.07, 0.066), (0.74, -0.088, 0.096, 0.086),
                      (0.92, -0.096, 0.096, 0.09), (0.99, -0.06, 0.06, 0.05)], x, steps=2)
    panel = decal(thigh, [(-0.01, 0.56), (0.06, 0.56), (0.075, 0.93), (-0.06, 0.93)], "right", 0.002)
    line = decal(thigh, [(-0.028, 0.56), (-0.012, 0.56), (-0.062, 0.93), (-0.078, 0.93)], "right", 0.002)
    return dye(thigh, PANEL) + dye(panel, MAIN) + dye(line, LIGHT)


def lower_leg():
    x = LEG[0].x
    calf = _upright([(0.28, -0.056, 0.05, 0.052), (0.40, -0.074, 0.058, 0.063), (0.51, -0.058, 0.058, 0.058)], x)
    boot = _upright([(0.08, -0.05, 0.05, 0.044), (0.17, -0.05, 0.052, 0.047), (0.33, -0.072, 0.066, 0.064)], x)
    shin_plate = decal(boot, [(x - 0.02, 0.15), (x + 0.02, 0.15), (x + 0.04, 0.32), (x - 0.04, 0.32)], "front", 0.004)
    knee_cap = sphere((0.054, 0.072, 0.045), (x + 0.004, 0.495, 0.04), 10, 5)
    return merge([dye(calf + sphere(0.067, LEG[1], 10, 5), PANEL), dye(boot, DARK), dye(shin_plate, MAIN),
                  dye(knee_cap, ACCENT)])


def foot():
    x = LEG[0].x
    boot = hull([(-0.075, 0.02, 0.09, 0.03), (-0.05, 0.012, 0.14, 0.048), (0.04, 0.012, 0.135, 0.05),
                 (0.12, 0.012, 0.085, 0.054), (0.18, 0.012, 0.066, 0.042), (0.2, 0.018, 0.045, 0.02)],
                square=3, sides=12, steps=1).move(x=x)
    toe = decal(boot, rectangle(0, 0.2, 0.125, 0.21), "top", 0.002)
    return dye(boot, DARK) + dye(toe, MAIN) + dye(box((0.1, 0.02, 0.26), (x, 0.01, 0.058), bevel=0.006), LIGHT)


def assemble(name, suit, helmet_material, pads=LIGHT, extras=None):
    """The node tree.

    `pads` is the palette cell of the shoulders and the hump. `extras` maps "head", "spine" or a limb's bone
    ("UpperArm"...) to a dyed mesh that it also wears.
    """
    def part(key, mesh, material=suit):
        return (mesh + (extras or {}).get(key, Mesh())).paint(material=material)

    root = Node(name)
    hips = root.add("hips", part("hips", pelvis()), HIPS)
    spine = hips.add("spine", part("spine", torso(pads)), WAIST)
    spine.add("head", part("head", helmet(), helmet_material), NECK)
    limbs = [(spine, ARM, {"UpperArm": upper_arm(pads), "LowerArm": lower_arm(), "Hand": hand()}),
             (hips, LEG, {"UpperLeg": upper_leg(), "LowerLeg": lower_leg(), "Foot": foot()})]
    for side, sign in SIDES.items():
        for parent, joints, bones in limbs:
            for joint, (key, mesh) in zip(joints, bones.items()):
                parent = parent.add(side + key, part(key, mesh).scale(sign, 1, 1), (joint.x * sign, joint.y, joint.z))
    return root
