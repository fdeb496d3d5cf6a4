"""Flowing shapes, symmetric about x = 0."""

import math

from .shapes import arc, loft, spline


def hull(stations, axis="z", square=2.5, crown=0.0, sides=16, steps=2, smooth=55.0):
    """A smooth solid through stations of (place along the axis, low, high, half width).

    Along z, low and high are heights; along y they are the back and the front. A `square` of 2 gives elliptic
    sections and more gives boxier ones. `crown` narrows the high side, or the low side when it is negative.
    """
    def boxy(value):
        return math.copysign(abs(round(value, 9)) ** (2 / square), value)

    rings = []
    for along, low, high, half_width in spline(stations, steps):
        ring = []
        for across, up in ((boxy(a), boxy(b)) for a, b in arc(1.0, steps=sides)):
            x = across * half_width * (1 - crown * up)
            height = low + (high - low) * (up + 1) / 2
            ring.append((x, height, along) if axis == "z" else (x, along, height))
        rings.append(ring)
    return loft(rings, smooth=smooth)
