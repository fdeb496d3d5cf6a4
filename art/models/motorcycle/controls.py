"""The fork, the handlebar and what is fixed to it, mirrors and windscreens."""

from kit import (Vector, arc, box, cylinder, extrude, grid, lathe, loft, merge, mix, polygon, rod, rounded_rectangle,
                 sphere, spline, tube)

from .finishes import ALLOY, BLACK, CHROME, GLASS, MIRROR, RED, RUBBER, YELLOW
from .machinery import pipe

LEG_X = 0.098
ROUND_MIRROR = arc(0.058, steps=16)
OBLONG_MIRROR = rounded_rectangle(0.15, 0.085, 0.032, 3)
BLADE_MIRROR = spline([(-0.07, -0.02), (-0.04, -0.038), (0.05, -0.03), (0.088, 0.03), (0.06, 0.043), (-0.05, 0.026),
                       (-0.07, -0.02)], 2)[:-1]


def fork(length, upper, lower, yoke, gaiters=False):
    """Upright, with the axle at the origin and the top yoke `length` above it."""
    leg = [cylinder(0.026, length * 0.5, at=(LEG_X, length * 0.75, 0), sides=10).paint(*upper),
           cylinder(0.019, length * 0.3, at=(LEG_X, length * 0.4, 0), sides=8, caps=False).paint(*CHROME),
           lathe([(0.018, -0.035), (0.028, -0.01), (0.027, length * 0.3)], 8, at=(LEG_X, 0, 0)).paint(*lower),
           cylinder(0.019, 0.012, at=(LEG_X, length + 0.016, 0), sides=6).flat().paint(*upper),
           cylinder(0.007, 0.012, at=(LEG_X, length + 0.026, 0), sides=6).paint(*CHROME)]
    if gaiters:
        ribs = [(0.026 + 0.009 * (i % 2), length * (0.3 + 0.028 * i)) for i in range(11)]
        leg.append(lathe(ribs, 8, at=(LEG_X, 0, 0)).paint(*RUBBER))
    outline = arc(0.036, -70, 90, 4, (LEG_X, 0)) + arc(0.036, 90, 250, 4, (-LEG_X, 0))
    outline += [(-0.03, -0.068), (0.03, -0.068)]
    yokes = extrude(outline, 0.024, "y", (0, length, 0), bevel=0.005)
    yokes += extrude(outline, 0.03, "y", (0, length - 0.2, 0))
    stem = cylinder(0.032, 0.2, at=(0, length - 0.11, -0.03), sides=8).paint(*BLACK)
    stem_nut = cylinder(0.017, 0.012, at=(0, length + 0.017, -0.034), sides=6).flat().paint(*CHROME)
    caliper = box((0.035, 0.1, 0.05), (0.07, 0.05, -0.105), bevel=0.01).paint(*RED)
    return merge([merge(leg).both_sides(), yokes.paint(*yoke), stem, stem_nut, caliper])


def grip_fittings(right):
    """Grip, switches, lever and fluid reservoir for a right-hand grip centred on the origin."""
    lever = tube(spline([(-0.115, 0, 0.02), (-0.09, -0.002, 0.062), (-0.03, -0.006, 0.074), (0.085, -0.01, 0.088)], 2),
                 0.0065, 5) + sphere(0.01, (0.088, -0.01, 0.088), 6, 4)
    parts = [cylinder(0.018, 0.15, "x", sides=8).paint(*RUBBER),
             lathe([(0.02, 0.072), (0.02, 0.092), (0.012, 0.102)], 10, "x").paint(*ALLOY),
             box((0.036, 0.052, 0.052), (-0.102, 0.002, 0), bevel=0.012).paint(*BLACK),
             box((0.016, 0.014, 0.02), (-0.102, 0.022, -0.018), bevel=0.003).paint(*(RED if right else YELLOW)),
             lever.paint(*CHROME)]
    if right:
        parts.append(box((0.044, 0.028, 0.034), (-0.14, 0.002, 0.03), bevel=0.006).paint(*BLACK))
    return merge(parts)


def handlebar(head, bar_end, finish, clip_ons):
    """From the steering head to the inner end of each grip."""
    if clip_ons:
        clamp = head + Vector((LEG_X, -0.03, 0.012))
        return (rod(clamp, bar_end, 0.014, 8) + sphere(0.036, clamp, 8, 4)).both_sides().paint(*finish)
    middle = Vector((0, max(head.y + 0.045, bar_end.y - 0.07), min(head.z - 0.02, bar_end.z + 0.05)))
    bend = middle.lerp(bar_end, 0.72)
    half = [middle + Vector((0.075, 0, 0)), Vector((bend.x, bar_end.y - 0.006, bend.z)), bar_end]
    bar = pipe([(-x, y, z) for x, y, z in half[::-1]] + half, 0.0135, 8)
    clamp = middle + Vector((0.04, 0, 0))
    riser = rod(head + Vector((0.04, 0, -0.015)), clamp, 0.016) + box((0.028, 0.038, 0.05), clamp, bevel=0.008)
    return bar.paint(*finish) + riser.both_sides().paint(*ALLOY)


def mirrors(root, at, outline, shell, stalk=BLACK):
    """The glass is shaded like a sky above a road, which shows where the game gives it no picture to reflect."""
    def ring(scale, z):
        return [(x * scale, y * scale, z) for x, y in outline]

    def reflection(point):
        return mix("#5a6478", "#d8ecff", point.y / 0.02 + 0.7) if point.y < 0.012 else mix("#d8ecff", "#6fb4ff",
                                                                                          point.y / 0.04)

    housing = loft([ring(0.97, -0.006), ring(1.04, 0.004), ring(0.85, 0.028), ring(0.4, 0.042)]).paint(*shell)
    glass = merge(polygon([(0, 0.004, -0.008), a, b], facing=(0, 0, -1))
                  for a, b in zip(ring(0.87, -0.008), ring(0.87, -0.008)[1:] + ring(0.87, -0.008)))
    head = (housing + glass.paint(reflection, MIRROR)).rotate(x=10, y=16).move(*at)
    root, tip = Vector(root), Vector(at) + Vector((-0.015, -0.015, 0.02))
    arm = pipe([root, root.lerp(tip, 0.5) + Vector((-0.014, 0.014, 0)), tip], 0.007, 5).paint(*stalk)
    return (head + arm).both_sides()


def windscreen(foot, top, half_width, wrap, top_width=0.7):
    """A curved pane from (y, z) at the middle of its foot to (y, z) at its top; its edges `wrap` back."""
    rows = []
    for up in (0, 0.25, 0.5, 0.7, 0.87, 1):
        y, z = Vector(foot).lerp(Vector(top), up)
        width = half_width * (1 + (top_width - 1) * up ** 2)
        rows.append([(width * across, y + 0.08 * up * (1 - up) - 0.05 * up * across ** 4 - 0.03 * across ** 2,
                      z - wrap * across ** 2 * (1 - 0.6 * up)) for across in (i / 7 - 1 for i in range(15))])
    edge = [row[0] for row in rows[:-1]] + rows[-1] + [row[-1] for row in rows[-2::-1]]
    return grid(rows, facing=(0, 1, 1)).paint(material=GLASS) + tube(edge, 0.004, 4).paint(*BLACK)
