"""A right gauntlet closed round a grip that lies along x through the origin, and the sleeve that leads to it."""

import math

from kit import Vector, decal, hull, merge, rectangle, sphere, spline, tube

from .palette import ACCENT, DARK, LIGHT, MAIN, PANEL, dye

WRIST = Vector((0.008, 0.022, -0.095))
FINGERS = [(-0.036, 1.0), (-0.012, 1.05), (0.012, 1.0), (0.035, 0.88)]  # x, size


def _round_grip(x, degrees, radius):
    """A point beside the grip: 0 degrees is above it and 90 ahead of it."""
    return (x, radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees)))


def _fleshed(path, radii, close_up):
    steps, sides = (2, 7) if close_up else (1, 5)
    curve = spline([(*point, radius) for point, radius in zip(path, radii)], steps)
    return tube([point[:3] for point in curve], [point[3] for point in curve], sides)


def _finger(x, size, close_up):
    """Close up, the first two fingers lie out over the lever, where the rider can see them."""
    if close_up and x < 0:
        joints = [(x, 0.034, -0.01), (x - 0.003, 0.047, 0.028), (x - 0.005, 0.042, 0.066), (x - 0.006, 0.012, 0.09)]
    else:
        joints = [_round_grip(x, angle, radius * size)
                  for angle, radius in ((-15, 0.034), (42, 0.047), (105, 0.04), (180, 0.028))]
    finger = dye(_fleshed(joints, [0.013, 0.0125, 0.0115, 0.009], close_up), PANEL)
    if not close_up:
        return finger
    return finger + dye(sphere((0.0095, 0.007, 0.016), Vector(joints[1]) + Vector((0, 0.009, 0.003)), 8, 3), MAIN)


def glove(close_up):
    sides, steps = (12, 2) if close_up else (8, 1)
    back = hull([(-0.112, -0.002, 0.044, 0.027), (-0.085, -0.006, 0.048, 0.034), (-0.05, -0.010, 0.052, 0.047),
                 (-0.012, 0.006, 0.052, 0.051), (0.008, 0.022, 0.044, 0.044)], square=2.8, sides=sides, steps=steps)
    back = back.deform(lambda point: (point.x - point.z * 0.08, point.y, point.z))
    thumb = _fleshed([(-0.018, 0.018, -0.078), (-0.05, 0.018, -0.05), (-0.072, 0.006, -0.03), (-0.074, -0.024, -0.008)],
                     [0.02, 0.019, 0.014, 0.01], close_up)
    guard = hull([(-0.036, 0.044, 0.052, 0.030), (-0.028, 0.036, 0.057, 0.045), (-0.012, 0.034, 0.055, 0.047),
                  (-0.004, 0.040, 0.048, 0.040)], square=3, sides=sides, steps=1)
    parts = [dye(back, MAIN), dye(thumb, PANEL), dye(guard, DARK), *(_finger(x, size, close_up) for x, size in FINGERS)]
    if close_up:
        parts += [dye(sphere((0.009, 0.006, 0.01), (x * 0.92, 0.055 - abs(x) * 0.1, -0.02), 8, 3), LIGHT)
                  for x, _ in FINGERS]
        parts.append(dye(decal(back, [(-0.030, -0.040), (0.036, -0.040), (0.022, -0.082), (-0.008, -0.082)], "top",
                               0.001), LIGHT))
    return merge(parts)


def sleeve():
    """A forearm for the rider's own view, from the wrist at the origin back along -z."""
    cuff = hull([(-0.085, -0.040, 0.042, 0.046), (-0.05, -0.034, 0.036, 0.041), (-0.01, -0.027, 0.028, 0.034),
                 (0.012, -0.020, 0.020, 0.026)], square=2.3, steps=1)
    strap = hull([(-0.034, -0.034, 0.036, 0.041), (-0.014, -0.031, 0.032, 0.038)], square=2.3, steps=1)
    piping = hull([(-0.092, -0.043, 0.045, 0.049), (-0.080, -0.043, 0.045, 0.049)], square=2.3, steps=1)
    arm = hull([(-0.50, -0.06, 0.06, 0.06), (-0.30, -0.054, 0.054, 0.056), (-0.17, -0.046, 0.048, 0.051),
                (-0.135, -0.041, 0.041, 0.045), (-0.11, -0.041, 0.043, 0.046), (-0.07, -0.03, 0.03, 0.035)], steps=1)
    return merge([dye(cuff, PANEL), dye(strap, DARK), dye(piping, ACCENT), dye(arm, MAIN),
                  dye(decal(arm, rectangle(-0.010, 0.010, -0.5, -0.09), "top", 0.001), LIGHT),
                  dye(decal(arm, rectangle(0.018, 0.06, -0.5, -0.09), "top", 0.001), PANEL)])
