"""Tanks, seats and their livery."""

from kit import decal, hull, lathe, merge, rectangle

from .finishes import ALLOY, BLACK, CHROME, PAINTED


def livery(surface, *patches, base=PAINTED):
    """`surface` with decals of (finish, side, outline), each drawn on the right half and mirrored."""
    decals = (decal(surface, outline, side, 0.0015 + 0.0004 * layer).paint(*finish)
              for layer, (finish, side, outline) in enumerate(patches))
    return surface.paint(*base) + merge(decals).both_sides()


def lining(fairing):
    """A dark panel, inside a painted rim, on the flat end of a fairing that faces the rider."""
    end = fairing.keep(lambda face: face.normal.z < -0.999)
    middle = end.faces[0].centre
    return end.move(*-middle).scale(0.86, 0.84, 1).move(*middle).move(z=-0.003).paint(*BLACK)


def stripe(finish, inner, outer):
    """A patch for `livery` that runs along the top, between two distances from the middle."""
    return finish, "top", rectangle(inner, outer, -2, 2)


def tank(stations, *patches, square=2.5, crown=0.12):
    """The filler cap sits on the highest station."""
    z, _, top, _ = max(stations, key=lambda station: station[2])
    collar = lathe([(0.046, -0.012), (0.044, 0.004), (0.036, 0.006)], 14).paint(*BLACK)
    cap = lathe([(0.034, 0.004), (0.032, 0.012), (0.02, 0.015)], 14).paint(*CHROME)
    lock = lathe([(0.009, 0.014), (0.008, 0.018)], 6).paint(*ALLOY)
    shell = hull(stations, square=square, crown=crown, sides=20, steps=3)
    return livery(shell, *patches) + (collar + cap + lock).move(0, top, z)


def seat(stations, finish=BLACK, pleats=()):
    """`pleats` are the z positions of stitched seams."""
    cushion = hull(stations, square=3.2, crown=0.1, sides=12)
    seams = merge(decal(cushion, rectangle(-1, 1, z, z + 0.007), "top", 0.001) for z in pleats)
    return cushion.paint(*finish) + seams.paint(*finish).shade(lambda *_: 0.35)
