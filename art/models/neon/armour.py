"""What the three arena riders wear over the suit, by body part."""

from figure.body import ARM, LEG
from figure.palette import ACCENT, DARK, LIGHT, MAIN, PANEL, dye
from kit import box, cylinder, extrude, spline, torus, tube


def _courier():
    """A crest, and a ring of light on his back."""
    crest = extrude([(0.1, 1.77), (0.02, 1.87), (-0.2, 1.85), (-0.12, 1.74)], 0.018)
    return {"head": dye(crest, ACCENT),
            "spine": dye(torus(0.085, 0.014, "z", (0, 1.36, -0.175), 14, 4), ACCENT)}


def _lynx():
    """Pointed ears, a glowing plume and fins on her forearms."""
    ears = cylinder(0.052, 0.13, sides=4, end_radius=0.002).scale(1, 1, 0.6).rotate(z=-22).move(0.09, 1.84, 0)
    plume = tube(spline([(0, 1.76, -0.11), (0, 1.79, -0.21), (0, 1.66, -0.28), (0, 1.46, -0.27)], 2),
                 [0.02, 0.03, 0.04, 0.04, 0.032, 0.02, 0.004], 6)
    fin = extrude([(-0.03, 0.98), (-0.14, 1.2), (-0.04, 1.12)], 0.014, at=(ARM[0].x, 0, 0))
    return {"head": dye(ears.both_sides() + plume, ACCENT), "LowerArm": dye(fin, ACCENT)}


def _juggernaut():
    """Horns, heavy plates and a power pack."""
    horn = tube(spline([(0.11, 1.72, 0), (0.2, 1.76, 0.02), (0.21, 1.9, 0.06)], 2),
                [0.038, 0.034, 0.028, 0.018, 0.003], 6)
    pauldron = box((0.17, 0.11, 0.21), bevel=0.03, taper=(0.75, 0.8))
    pauldron = dye(pauldron, MAIN) + dye(box((0.172, 0.016, 0.212), (0, -0.035, 0), bevel=0.006), ACCENT)
    breastplate = dye(box((0.3, 0.2, 0.08), (0, 1.34, 0.12), bevel=0.03, taper=(1.15, 1)), PANEL)
    pack = (dye(box((0.26, 0.26, 0.1), (0, 1.33, -0.16), bevel=0.025), DARK)
            + dye(cylinder(0.03, 0.2, at=(0.07, 1.33, -0.21), sides=6).both_sides(), ACCENT))
    return {"head": dye(horn.both_sides(), ACCENT),
            "UpperArm": pauldron.rotate(z=-24).move(ARM[0].x + 0.025, 1.465, 0),
            "LowerArm": dye(box((0.125, 0.17, 0.125), (ARM[0].x, 1.02, 0), bevel=0.025), MAIN),
            "LowerLeg": dye(box((0.135, 0.2, 0.08), (LEG[0].x, 0.35, 0.045), bevel=0.025), MAIN),
            "spine": breastplate + pack + dye(cylinder(0.045, 0.02, "z", (0, 1.35, 0.16), 6), LIGHT)}


ARMOURS = [_courier, _lynx, _juggernaut]
