"""Buildings. Each stands on the origin with its front toward -z."""

from kit import Mesh, box, cylinder, extrude, merge, polygon, rod, shade

from .facades import BAYS, SHOPS, picture

STOREY = 3.2  # metres, also the width of a bay
SHOP_HEIGHT = 4.4


def block(size, at=(0, 0, 0), color="#ffffff", taper=(1.0, 1.0)):
    """A box that stands on `at`."""
    return box(size, (at[0], at[1] + size[1] / 2, at[2]), taper=taper).paint(color)


def wall(style, bays, floors, tint):
    pieces = []
    for bay in range(0, bays, BAYS):
        for floor in range(0, floors, BAYS):
            across, up = min(BAYS, bays - bay), min(BAYS, floors - floor)
            piece = picture(style, across * STOREY, up * STOREY, (across / BAYS, up / BAYS), tint)
            pieces.append(piece.move((bay + (across - bays) / 2) * STOREY, floor * STOREY))
    return merge(pieces)


def walls(style, bays, deep, floors, tint="#ffffff"):
    front = wall(style, bays, floors, tint).move(z=-deep * STOREY / 2)
    side = wall(style, deep, floors, tint).move(z=-bays * STOREY / 2)
    return front + front.rotate(y=180) + side.rotate(y=90) + side.rotate(y=-90)


def awning(width, color, stripes=7):
    def stripe(i):
        left, right = (width * (edge / stripes - 0.5) for edge in (i, i + 1))
        slope = polygon([(left, 3.1, 0), (right, 3.1, 0), (right, 2.6, -1.4), (left, 2.6, -1.4)], (0, 1, 0))
        valance = polygon([(left, 2.6, -1.4), (right, 2.6, -1.4), (right, 2.3, -1.4), (left, 2.3, -1.4)], (0, 0, -1))
        return (slope + valance).paint("#ffffff" if i % 2 else color)

    underside = polygon([(-width / 2, 3.1, 0), (width / 2, 3.1, 0), (width / 2, 2.6, -1.4), (-width / 2, 2.6, -1.4)],
                        (0, -1, 0))
    return merge(map(stripe, range(stripes))) + underside.paint(color)


def shop_floor(names, width, depth, color):
    each = width / len(names)
    floor = block((width, SHOP_HEIGHT, depth), color=color)
    for i, name in enumerate(names):
        front = picture(name, each - 0.3, SHOP_HEIGHT - 0.1) + awning(each - 1.0, SHOPS[name])
        floor += front.move((i + 0.5) * each - width / 2, 0, -depth / 2 - 0.12)
    end = picture(names[0], min(9.0, depth - 0.4), SHOP_HEIGHT - 0.1).move(z=-width / 2 - 0.12)
    return floor + end.rotate(y=90) + end.rotate(y=-90)


def roof_tank():
    legs = merge(rod((x, 0, z), (x, 1.6, z), 0.1, 3, caps=False) for x in (-0.9, 0.9) for z in (-0.9, 0.9))
    barrel = cylinder(1.4, 2.4, at=(0, 2.8, 0), sides=7).paint("#9a6a44")
    return barrel + (legs + cylinder(1.6, 0.9, at=(0, 4.45, 0), sides=7, end_radius=0)).paint("#4a4650")


def building(style, bays, deep, floors, tint="#ffffff", shops=(), trim="#f4f1ea", ledges=0):
    """A flat-roofed block; `ledges` is how many floors lie between one ledge and the next."""
    width, depth = bays * STOREY, deep * STOREY
    base = SHOP_HEIGHT if shops else 0.0
    top = base + floors * STOREY
    mesh = walls(style, bays, deep, floors, tint).move(y=base)
    if shops:
        mesh += shop_floor(shops, width, depth, shade(trim, 0.8))
    for floor in range(0 if shops else ledges, floors, ledges) if ledges else ():
        mesh += block((width + 0.9, 0.28, depth + 0.9), (0, base + floor * STOREY - 0.1, 0), trim)
    mesh += block((width + 0.8, 0.8, depth + 0.8), (0, top, 0), trim)
    mesh += block((width * 0.35, 2.6, depth * 0.4), (width * 0.15, top + 0.8, 0), shade(trim, 0.75))
    return mesh.shade_height(0, 12, 0.8)


def tower(style, bays, floors, tint):
    """A skyscraper that steps back toward a mast."""
    lower = floors * 3 // 4
    crown = building(style, bays - 2, bays - 2, floors - lower, tint).move(y=lower * STOREY)
    mast = block((0.7, 13, 0.7), (0, floors * STOREY, 0), "#d8dce4", (0.2, 0.2))
    return building(style, bays, bays, lower, tint) + crown + mast


def gable_roof(width, depth, rise, color, gable_color, thickness=0.25, overhang=0.7):
    """Its ridge runs along z, so that a gable faces the front."""
    half = width / 2 + overhang
    eave = -rise * overhang / (width / 2)
    slab = [(-half, eave), (0, rise), (half, eave), (half, eave + thickness), (0, rise + thickness * 1.2),
            (-half, eave + thickness)]
    gables = extrude([(-width / 2, 0), (width / 2, 0), (0, rise)], depth, "z")
    return extrude(slab, depth + 2 * overhang, "z").paint(color) + gables.paint(gable_color)


def house(style, bays, deep, floors, tint, roof, gable=None, roof_thickness=0.25):
    width, depth, height = bays * STOREY, deep * STOREY, floors * STOREY
    footing = block((width + 0.2, 3.3, depth + 0.2), (0, -3, 0), "#8d8a88")
    cover = gable_roof(width, depth, width * 0.36, roof, gable or tint, roof_thickness).move(y=height)
    chimney = block((0.9, width * 0.36 + 0.8, 0.9), (width * 0.22, height, 0.5), "#9a8478")
    attic = picture(style, width * 0.22, width * 0.22, (1 / BAYS, 1 / BAYS), tint).move(0, height, -depth / 2 - 0.08)
    return walls(style, bays, deep, floors, tint) + footing + cover + chimney + attic


def billboard(name, width=10.0, lift=5.0):
    frame = block((width + 0.5, width / 2 + 0.5, 0.4), (0, lift - 0.25, 0.35), "#f0f0f0")
    legs = block((0.4, lift + 2, 0.4), (width * 0.3, -2, 0.4), "#565c68").both_sides()
    return picture(name, width, width / 2).move(y=lift) + frame + legs


def truss(start, end, y, height, panels, color, thickness=0.09):
    """A lattice girder across x."""
    mesh = Mesh()
    for level in (y, y + height):
        mesh += rod((start, level, 0), (end, level, 0), thickness * 1.4, 4)
    step = (end - start) / panels
    for i in range(panels):
        low, high = (start + (i + edge) * step for edge in ((0, 1) if i % 2 else (1, 0)))
        mesh += rod((low, y, 0), (high, y + height, 0), thickness, 3, caps=False)
    return mesh.paint(color)


def sign_gantry(*names):
    steel = "#aab2be"
    gantry = truss(-8.8, 8.8, 6.6, 1.2, 14, steel, 0.06) + block((0.4, 8, 0.4), (8.8, 0, 0), steel).both_sides()
    for i, name in enumerate(names):
        x = (i + 0.5 - len(names) / 2) * 7
        gantry += picture(name, 5.6, 2.8).move(x, 5.9, -0.4) + block((5.7, 2.9, 0.1), (x, 5.85, -0.2), "#7c8490")
    return gantry
