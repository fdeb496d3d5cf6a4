"""Four light-trail bikes. They share their wheelbase and their saddle, so that any rider fits any of them."""

from figure.clips import Saddle
from figure.palette import ACCENT, DARK, LIGHT, MAIN, PANEL, dye
from kit import Node, Vector, box, cylinder, decal, extrude, hull, lathe, merge, rectangle, rod, sphere, torus
from motorcycle.wheels import Wheel, around_axle, mudguard

SADDLE = Saddle((0, 0.76, -0.34), (0.3, 0.92, 0.42), (0.25, 0.36, -0.4), foot_pitch=35)
FRONT, REAR = Wheel(0.9, 0.42, 0.24), Wheel(-0.9, 0.42, 0.34)


def _lit(surface, *patches, base=MAIN):
    """`surface` with decals of (cell, side, outline), each drawn on the right half and mirrored."""
    decals = (dye(decal(surface, outline, side, 0.004), cell) for cell, side, outline in patches)
    return dye(surface, base) + merge(decals).both_sides()


def _line(*points, width=0.028, cell=ACCENT):
    """Patches for a glowing line along the flank through (z, y) points."""
    return [(cell, "right", [start, end, (end[0], end[1] + width), (start[0], start[1] + width)])
            for start, end in zip(points, points[1:])]


def _top_line(inner, outer, cell=ACCENT):
    return cell, "top", rectangle(inner, outer, -2, 2)


def _blade(outline, x, thickness, edge, roll=0.0):
    """A fin on each side, of a (z, y) outline, with a glowing rod along the corners that `edge` slices out."""
    corners = [(0, y, z) for z, y in outline[edge]]
    glow = merge(rod(start, end, thickness * 0.45, 4) for start, end in zip(corners, corners[1:]))
    fin = dye(extrude(outline, thickness, bevel=0.008), MAIN) + dye(glow.scale(1.5, 1, 1), ACCENT)
    return fin.rotate(z=roll, about=(0, outline[0][1], 0)).move(x=x).both_sides()


def _wheel(wheel, spokes):
    half = wheel.width / 2
    section = [(0.28, -half * 0.8), (0.35, -half), (0.405, -half * 0.6), (0.42, 0), (0.405, half * 0.6), (0.35, half),
               (0.28, half * 0.8), (0.28, -half * 0.8)]
    ring = torus(0.3, 0.026, "x", (half * 0.87, 0, 0), 24, 4)
    tread = lathe([(0.4215, -0.014), (0.4215, 0.014)], 24, "x", caps=False)
    parts = [dye(lathe(section, 24, "x", caps=False), DARK), dye(ring.both_sides() + tread, ACCENT)]
    if spokes:
        parts += [dye(around_axle(box((half, 0.26, 0.06), (0, 0.16, 0), taper=(1, 1.8)), spokes), PANEL),
                  dye(cylinder(0.05, wheel.width + 0.1, "x", sides=10), LIGHT)]
    else:
        parts.append(dye(around_axle(box((half, 0.012, 0.1), (0, 0.272, 0)), 4), LIGHT))
    return merge(parts)


def _core():
    """The spine, saddle, power cell and controls."""
    spine = hull([(-0.55, 0.36, 0.66, 0.1), (-0.35, 0.2, 0.72, 0.17), (0.1, 0.17, 0.74, 0.19), (0.4, 0.24, 0.8, 0.16),
                  (0.52, 0.45, 0.8, 0.1)], square=4, sides=12, steps=1)
    saddle = hull([(-0.62, 0.74, 0.86, 0.09), (-0.5, 0.68, 0.79, 0.15), (-0.3, 0.66, 0.76, 0.15),
                   (-0.08, 0.7, 0.8, 0.09)], square=3, sides=10, steps=1)
    cell = dye(torus(0.095, 0.016, "x", (0.19, 0.38, 0), 14, 4), ACCENT) + dye(sphere((0.03, 0.055, 0.055),
                                                                                    (0.19, 0.38, 0), 8, 4), LIGHT)
    bar = rod((0.08, 0.88, 0.5), Vector(SADDLE.grip) + Vector((0.08, 0, -0.02)), 0.02)
    peg = cylinder(0.018, 0.18, "x", SADDLE.peg, 6).move(x=-0.03)
    vents = [(LIGHT, "right", [(z, 0.3), (z + 0.018, 0.3), (z + 0.078, 0.5), (z + 0.06, 0.5)]) for z in (0.16, 0.22)]
    spine = _lit(spine, *vents, *_line((-0.45, 0.42), (-0.3, 0.25), (0.3, 0.24), width=0.02), base=PANEL)
    return spine + dye(saddle + (bar + peg).both_sides(), DARK) + cell.both_sides()


def _struts(depth):
    front = [(0.36, 0.62), (0.94, 0.42 - depth), (0.98, 0.42 + depth), (0.46, 0.62 + depth * 3.5)]
    rear = [(-0.28, 0.4 - depth), (-0.96, 0.42 - depth), (-0.98, 0.42 + depth), (-0.28, 0.46 + depth * 1.5)]
    return _blade(front, 0.15, 0.04, slice(2, 4)) + _blade(rear, 0.2, 0.04, slice(2, 4))


def _dart():
    """A lean racer with a high, pointed tail."""
    body = hull([(-0.15, 0.66, 0.8, 0.1), (0.05, 0.56, 0.92, 0.22), (0.4, 0.62, 0.94, 0.25), (0.7, 0.82, 1.04, 0.22),
                 (1.05, 0.85, 0.95, 0.12), (1.28, 0.8, 0.83, 0.02)])
    tail = hull([(-1.3, 1.04, 1.08, 0.04), (-1.0, 0.9, 1.05, 0.14), (-0.66, 0.76, 0.97, 0.19), (-0.5, 0.6, 0.76, 0.15)])
    return merge([_lit(body, _top_line(0.04, 0.065), *_line((-0.1, 0.7), (0.35, 0.72), (0.68, 0.9)),
                       *_line((0.8, 0.9), (1.2, 0.83), cell=LIGHT)),
                  _lit(tail, _top_line(0.04, 0.065), *_line((-1.3, 1.04), (-0.6, 0.8))), _struts(0.04)])


def _comet():
    """A rounded streamliner with skirted wheels."""
    body = hull([(-0.15, 0.6, 0.8, 0.1), (0.1, 0.5, 0.92, 0.24), (0.5, 0.45, 0.98, 0.28), (0.9, 0.56, 1.02, 0.26),
                 (1.22, 0.58, 0.86, 0.19), (1.38, 0.62, 0.7, 0.05)], square=2.3)
    tail = hull([(-1.45, 0.68, 0.74, 0.04), (-1.25, 0.6, 0.88, 0.2), (-0.9, 0.58, 0.99, 0.28),
                 (-0.62, 0.54, 0.92, 0.25), (-0.48, 0.5, 0.74, 0.14)], square=2.3)
    fin = _blade([(-0.75, 0.94), (-1.2, 1.2), (-1.38, 1.2), (-1.25, 0.84)], 0.1, 0.025, slice(1, 4), -20)
    return merge([_lit(body, _top_line(0, 0.03), *_line((-0.1, 0.66), (0.5, 0.7), (1.4, 0.66), width=0.035),
                       (LIGHT, "front", [(0.04, 0.74), (0.16, 0.76), (0.17, 0.82), (0.04, 0.79)])),
                  _lit(tail, _top_line(0, 0.03), *_line((-1.45, 0.69), (-0.5, 0.66), width=0.035)), fin])


def _ram():
    """A slab-sided bruiser with thrusters."""
    body = hull([(-0.12, 0.62, 0.82, 0.13), (0.1, 0.54, 0.92, 0.26), (0.45, 0.56, 0.9, 0.3), (0.62, 0.72, 1.05, 0.28),
                 (0.9, 0.86, 1.02, 0.22)], square=6, crown=0.12, steps=1, smooth=25)
    thruster = (dye(lathe([(0.07, -1.22), (0.115, -1.12), (0.115, -0.75), (0.05, -0.6)], 8, "z"), MAIN)
                + dye(merge(cylinder(0.119, 0.04, "z", (0, 0, z), 8) for z in (-1.05, -0.95)), ACCENT)
                + dye(sphere((0.06, 0.06, 0.05), (0, 0, -1.22), 8, 4), LIGHT))
    guards = mudguard(FRONT, -20, 75, 0.05, 0.12, 4) + mudguard(REAR, -40, 55, 0.05, 0.12, 4)
    tusks = _blade([(0.3, 0.2), (1.3, 0.2), (1.42, 0.34), (0.3, 0.34)], 0.24, 0.05, slice(1, 4))
    return merge([_lit(body, _top_line(0.1, 0.135), *_line((0.0, 0.7), (0.45, 0.68), (0.85, 0.92), width=0.04),
                       (LIGHT, "front", rectangle(0.03, 0.17, 0.91, 0.96))),
                  _lit(guards.smooth(25), _top_line(0.05, 0.08)), thruster.move(0.25, 0.84).both_sides(), tusks,
                  dye(box((0.42, 0.1, 0.1), (0.2, 0.27, 0.3)).move(x=-0.2), PANEL), _struts(0.06)])


def _talon():
    """All blades, on hubless wheels."""
    body = hull([(-0.15, 0.66, 0.8, 0.09), (0.12, 0.55, 0.93, 0.24), (0.45, 0.6, 0.92, 0.22), (0.68, 0.8, 1.08, 0.2),
                 (1.45, 0.84, 0.86, 0.015)], square=1.5, sides=8, steps=1, smooth=10)
    tail = hull([(-1.4, 1.0, 1.02, 0.015), (-0.72, 0.8, 1.0, 0.22), (-0.5, 0.58, 0.76, 0.15)], square=1.5, sides=8,
                steps=1, smooth=10)
    return merge([_lit(body, _top_line(0, 0.02), *_line((0.7, 0.93), (1.3, 0.85), cell=LIGHT),
                       *_line((-0.1, 0.72), (0.45, 0.74), (0.66, 0.9))), _lit(tail, _top_line(0, 0.02)),
                  _blade([(0.25, 0.42), (0.55, 0.5), (1.42, 0.66), (0.5, 0.8)], 0.17, 0.035, slice(1, 4), -8),
                  _blade([(-0.3, 0.3), (-1.1, 0.12), (-0.7, 0.42), (-0.3, 0.56)], 0.2, 0.035, slice(0, 3)),
                  _blade([(-0.6, 0.8), (-1.05, 1.2), (-1.5, 1.36), (-1.0, 0.86)], 0.1, 0.025, slice(1, 4), -36)])


DESIGNS = [(_dart, 3), (_comet, 0), (_ram, 6), (_talon, 0)]  # bodywork, spokes


def cycle(index, material):
    bodywork, spokes = DESIGNS[index]
    root = Node(f"bike{index}")
    root.add("body", (_core() + bodywork()).paint(material=material))
    for name, wheel in (("frontWheel", FRONT), ("rearWheel", REAR)):
        root.add(name, _wheel(wheel, spokes).move(*wheel.axle).paint(material=material), wheel.axle)
    for name, position in (("riderMount", SADDLE.seat), ("trailMount", (0, 0, -1.25)), ("flagMount", (0, 0.98, -0.95))):
        root.add(name, None, position)
    return root


def wreck(material):
    """A broken hull on its side, among loose shards."""
    root = Node("wreck", (_core() + _struts(0.04)).rotate(y=20, z=72).move(0.45, 0.08).paint(material=material))
    for i in range(8):
        if i % 4 == 0:
            shard = _wheel(FRONT, 3).rotate(z=80).move(y=0.17)
        else:
            outline = [(0, 0), (0.25 + 0.04 * i, 0.08), (0.12, 0.2 + 0.02 * i)]
            shard = _blade(outline, 0, 0.03, slice(0, 2)).rotate(z=70).move(y=0.03)
        distance, heading = 1.0 + 0.2 * (i % 3), 47 * i
        shard = shard.rotate(y=80 * i).move(z=distance).rotate(y=heading)
        low, high = shard.bounds()
        root.add(f"shard{i}", shard.paint(material=material), (low + high) / 2)
    return root
