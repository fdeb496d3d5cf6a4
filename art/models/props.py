"""What a ride meets besides traffic, and the furniture of the drag strip."""

import random

from highway.buildings import block, truss
from highway.coachwork import AMBER, BLACK, CHROME, RED, WHITE, panel
from highway.glow import LAMP_GLOW, halo
from highway.nature import FOLIAGE
from highway.patch import ASPHALT_EDGE, level_quad
from kit import (Material, Mesh, Node, arc, box, cylinder, decal, export, extrude, grid, lathe, loft, merge, mix,
                 polygon, rgb, rod, sphere, text, tube)

# These keep a little light of their own, so that they are seen from afar in every mood.
SHINY = Material("pickup", metallic=0.3, roughness=0.3, emissive="#a0a0a0")
SIGNAGE = Material("signage", emissive="#909090")

SPAWN_HEIGHT = 0.9  # the spawner puts everything this far above the road
GOLD, DEEP_GOLD = "#ffcf2e", "#e08e0c"
NAVY = "#1a1f3c"
ORANGE = "#ff6a14"
GREEN = "#22e060"
TEAM_COLORS = ["#ff4f5e", "#ffc72e", "#18b8d8", "#f6f7f9", "#38c878", "#ff8a30", "#8a5cf0"]


def front_and_back(mesh):
    return mesh + mesh.rotate(y=180)


def star(radius, height):
    """A five-pointed star in relief, facing -z."""
    tips, notches = arc(radius, 90, 450, 5), arc(radius * 0.45, 126, 486, 5)
    outline = [(x, y, 0) for pair in zip(tips, notches) for x, y in pair]
    return merge(polygon([start, end, (0, 0, -height)], (0, 0, -1))
                 for start, end in zip(outline, outline[1:] + outline[:1]))


def chequers(columns, rows, size):
    """Upright, centred on the origin and facing -z."""
    return merge(polygon([(x, y, 0) for x, y in panel(i, i + 1, j, j + 1)], (0, 0, -1))
                 .paint(BLACK if (i + j) % 2 else WHITE)
                 for i in range(columns) for j in range(rows)).move(-columns / 2, -rows / 2).scale(size)


def export_prop(name, mesh, drop=0.0, **children):
    root = Node(name, mesh.move(y=-drop))
    for child, child_mesh in children.items():
        root.add(child, child_mesh.move(y=-drop))
    export(root, f"props/{name}")


# Pickups

def coin():
    rim = lathe([(0.46, -0.05), (0.49, -0.09), (0.57, -0.09), (0.6, -0.04), (0.6, 0.04), (0.57, 0.09), (0.49, 0.09),
                 (0.46, 0.05)], 20, "z", smooth=30).paint(GOLD)
    rim = rim.paint(DEEP_GOLD, where=lambda face: len(face.points) > 4)
    return rim + front_and_back(star(0.38, 0.09).move(z=-0.05)).paint("#ffe680")


def badge():
    half = [(0, -0.66), (0.36, -0.42), (0.52, -0.08), (0.48, 0.24), (0.56, 0.44), (0.4, 0.6), (0.2, 0.55), (0, 0.66)]
    shield = half + [(-x, y) for x, y in reversed(half[1:-1])]
    field = extrude(shield, 0.18, "z").scale(0.8, 0.8, 1).paint("#1d48c0")
    stars = front_and_back(star(0.34, 0.08).move(z=-0.09))
    return (extrude(shield, 0.14, "z", bevel=0.03) + stars).paint(GOLD) + field


def nitro():
    bottle = lathe([(0.22, -0.62), (0.29, -0.55), (0.29, 0.18), (0.23, 0.34), (0.09, 0.45)], 14).paint("#1488ff")
    label = cylinder(0.3, 0.52, at=(0, -0.18, 0), sides=14, caps=False).paint(NAVY)
    valve = cylinder(0.07, 0.18, at=(0, 0.52, 0), sides=8) + rod((0, 0.52, 0), (0.22, 0.52, 0), 0.04)
    bolt = [(0.1, 0.06), (-0.14, -0.22), (-0.02, -0.22), (-0.09, -0.43), (0.15, -0.13), (0.03, -0.13)]
    tap = cylinder(0.15, 0.06, at=(0, 0.63, 0), sides=8).paint(RED)
    return (bottle + label + valve.paint(CHROME) + tap + extrude(bolt, 0.63, "z").paint(GOLD)).rotate(z=-18)


def health():
    handle = tube([(-0.22, 0.36, 0), (-0.18, 0.55, 0), (0.18, 0.55, 0), (0.22, 0.36, 0)], 0.04, 6).paint(BLACK)
    half = [(0, -0.29), (0.25, -0.04), (0.31, 0.09), (0.28, 0.21), (0.17, 0.27), (0.07, 0.24), (0, 0.15)]
    heart = extrude(half + [(-x, y) for x, y in reversed(half[1:-1])], 0.44, "z").paint("#ff2848")
    seam = box((1.03, 0.83, 0.06), bevel=0.02).paint("#ff2848")
    return box((1.0, 0.8, 0.36), bevel=0.08).paint(WHITE) + seam + handle + heart


def export_pickup(name, item, glow):
    export_prop(name, Mesh(), item=item.paint(material=SHINY), halo=halo(1.05, glow, 1.0, 14).move(z=0.62))


# Blockers

def traffic_cone():
    levels = [(0.17, 0.04), (0.12, 0.3), (0.085, 0.48), (0.03, 0.75)]
    cone = lathe(levels, 8).paint(ORANGE).paint(WHITE, where=lambda face: 0.3 < face.centre.y < 0.48)
    return cone + block((0.42, 0.04, 0.42), color=BLACK)


def hazard_board(width, height, y, colors):
    board = box((width, height, 0.06), (0, y, 0))
    stripes = (decal(board, [(x, y - 0.4), (x + 0.28, y - 0.4), (x + 0.88, y + 0.4), (x + 0.6, y + 0.4)], "back")
               for x in (-width / 2 - 0.6 + i * 0.56 for i in range(int(width / 0.56) + 2)))
    return board.paint(colors[0]) + merge(stripes).paint(colors[1])


def warning_sign(words, color, ink):
    return box((2.8, 0.46, 0.06)).paint(color) + text(words, 0.23, detail=1).move(z=-0.05).paint(ink)


def trestle_barrier():
    legs = merge(rod((1.25, 0, z), (1.25, 1.5, 0.08), 0.05, 4) for z in (-0.3, 0.45)).both_sides().paint(CHROME)
    boards = hazard_board(3.0, 0.36, 1.25, (WHITE, RED)) + hazard_board(3.0, 0.3, 0.65, (WHITE, RED)).move(z=-0.16)
    return legs + boards + traffic_cone().move(0.7, 0, -0.55).both_sides()


def barrels():
    drum = lathe([(0.4 - i * 0.016, i * 0.22) for i in range(6)], 10).paint(ORANGE)
    drum = drum.paint(WHITE, where=lambda face: int(face.centre.y / 0.22) in (1, 3))
    drum += cylinder(0.45, 0.1, at=(0, 0.05, 0), sides=10).paint(BLACK)
    sign = warning_sign("ROAD WORKS", GOLD, BLACK).move(0, 1.33, 0.1)
    return merge(drum.move(x, 0, z) for x, z in ((-1.05, 0), (0, -0.15), (1.05, 0))) + sign


def concrete_block():
    outline = [(-0.4, 0), (0.4, 0), (0.4, 0.15), (0.17, 0.42), (0.13, 0.95), (-0.13, 0.95), (-0.17, 0.42), (-0.4, 0.15)]
    sign = warning_sign("ROAD CLOSED", RED, WHITE).move(y=1.25)
    posts = block((0.08, 0.5, 0.08), (1.1, 0.9, 0.07), BLACK).both_sides()
    stripes = hazard_board(2.9, 0.4, 0.7, (GOLD, BLACK)).move(z=-0.16)
    return extrude(outline, 3.0).paint("#b8bac0") + stripes + sign + posts


def export_blocker(name, mesh):
    beacons = cylinder(0.13, 0.1, "z", (1.25, 1.65, 0), sides=8).paint(AMBER)
    beacons += block((0.1, 0.14, 0.1), (1.25, 1.42, 0), BLACK)
    glow = halo(0.8, AMBER, 0.9).move(1.25, 1.65, -0.1).both_sides()
    export_prop(name, (mesh + beacons.both_sides()).paint(material=SIGNAGE), SPAWN_HEIGHT, glow=glow)


# Gantries

def gantry(words, color, ink, ends):
    """A banner over the whole road, with `ends` drawn to the right of the words and mirrored."""
    tower = block((1.0, 8.2, 1.0), (8.6, 0, 0), NAVY) + block((1.4, 1.2, 1.4), (8.6, 0, 0), color, (0.8, 0.8))
    tower += merge(block((1.06, 0.5, 1.06), (8.6, y, 0), color) for y in (2, 3.2, 4.4))
    banner = box((16.4, 2.1, 0.4), (0, 6.6, 0)).paint(color) + truss(-8.2, 8.2, 7.7, 0.5, 20, CHROME, 0.04)
    banner += box((16.4, 0.16, 0.5), (0, 5.5, 0)).paint(WHITE)
    face = (text(words, 1.15).paint(ink) + ends.both_sides()).move(0, 6.6, -0.3)
    return (tower.both_sides() + banner + front_and_back(face)).paint(material=SIGNAGE)


def chequered_flag():
    cloth = chequers(6, 4, 0.42).move(1.3, 10.3).deform(lambda p: (p.x, p.y - 0.05 * p.x ** 2, 0.2 * (p.x % 0.84)))
    return cloth.paint(material=FOLIAGE) + rod((0, 8, 0), (0, 11.3, 0), 0.06, 5).paint(CHROME, SIGNAGE)


def finish():
    line = chequers(20, 3, ASPHALT_EDGE / 10).rotate(x=90).move(y=0.025).paint(material=SIGNAGE)
    flags = chequered_flag().move(8.6).both_sides()
    return gantry("FINISH", "#e0242c", WHITE, chequers(8, 4, 0.5).move(6.0)) + flags + line


def export_checkpoint():
    arrow = polygon([(-0.5, 0.55, 0), (0, 0.1, 0), (0.5, 0.55, 0), (0.5, 0, 0), (0, -0.5, 0), (-0.5, 0, 0)], (0, 0, -1))
    curtain = polygon([(x, y, 0) for x, y in panel(-8.1, 8.1, 0, 3)]) + level_quad(-7.6, 7.6, -0.6, 0.6, 0.03)
    curtain = curtain.paint(lambda point: rgb(GREEN, 0.3 if point.y < 1 else 0.0), LAMP_GLOW)
    frame = gantry("CHECKPOINT", "#0fa850", WHITE, arrow.paint(GOLD).move(7.1))
    export_prop("checkpoint", frame, SPAWN_HEIGHT, glow=curtain)


def export_start_gantry():
    """The lamps hang low enough to be seen from the start line."""
    housing = box((4.6, 1.2, 0.4), (0, 4.8, 0), bevel=0.12).paint(BLACK)
    lamps = {}
    for i, name in enumerate(("light0", "light1", "light2", "lightGo")):
        color, at = GREEN if name == "lightGo" else AMBER, (-1.65 + i * 1.1, 4.8, -0.22)
        housing += cylinder(0.42, 0.1, "z", at).paint(mix(color, BLACK, 0.9))
        lamps[name] = (cylinder(0.43, 0.16, "z").paint(color, LAMP_GLOW) + halo(1.3, color).move(z=-0.15)).move(*at)
    frame = gantry("START", "#1c62d8", WHITE, chequers(8, 4, 0.5).move(6.0))
    export_prop("start_gantry", frame + housing.paint(material=SIGNAGE), **lamps)


# Mission markers

def mission_arrow():
    outline = [(0, 0), (0.7, 0.8), (0.28, 0.8), (0.28, 1.5), (-0.28, 1.5), (-0.28, 0.8), (-0.7, 0.8)]
    return extrude(outline, 0.3, "z", bevel=0.05).paint(lambda point: mix(ORANGE, "#ffe23c", point.y / 1.3), SHINY)


def glow_ring():
    def circle(radius, y):
        points = [(x, y, z) for x, z in arc(radius, steps=24)]
        return points + points[:1]

    ring = grid([circle(0.7, 0.06), circle(1.0, 0.05), circle(1.0, 0.45)])
    return ring.paint(lambda point: rgb(GOLD, 0.8 if point.y < 0.055 else 0.0), LAMP_GLOW)


# Drag strip

def export_podium():
    """Two round stands, each wide enough for a bike, before a wall."""
    wall = block((10.4, 4.4, 0.3), (0, 0, 2.6), NAVY) + block((0.4, 4.8, 0.5), (5.3, 0, 2.6), "#e0242c").both_sides()
    wall += chequers(26, 2, 0.4).move(0, 4.0, 2.42) + text("PELLION", 0.7).paint(GOLD).move(0, 3.0, 2.42)
    root = Node("podium")
    places = [("winnerPlace", "1", -1.8, 0.7, GOLD), ("loserPlace", "2", 1.8, 0.4, CHROME)]
    for name, figure, x, height, color in places:
        stand = cylinder(1.6, height - 0.08, at=(0, height / 2 - 0.04, 0), sides=28).paint(NAVY)
        stand += cylinder(1.66, 0.08, at=(0, height - 0.04, 0), sides=28).paint(color)
        stand += cylinder(1.5, 0.02, at=(0, height, 0), sides=28).paint("#3a4262")
        wall += (stand + text(figure, height * 0.55).paint(color).move(0, height * 0.45, -1.63)).move(x)
        root.add(name, pivot=(x, height + 0.01, 0))
    root.mesh = wall.paint(material=SIGNAGE)
    export(root, "props/podium")


def spectator(rng):
    """Faces -x, where the road is."""
    skin = rng.choice(["#f6c8a0", "#d89c6c", "#9a6440", "#6a4228"])
    feet_hips_shoulders = [(0, 1.1), (0.62, 1.3), (1.25, 1.8)]
    body = loft([[(x, y, z * width) for x, z in arc(0.2, 45, 405, 4)] for y, width in feet_hips_shoulders])
    body = body.flat().paint(rng.choice(TEAM_COLORS)).paint("#2c3858", where=lambda face: face.centre.y < 0.6)
    head = sphere(0.17, (0, 1.43, 0), 5, 3).paint(skin)
    head = head.paint(rng.choice(["#30221a", "#c89040", "#e0242c"]), where=lambda face: face.centre.y > 1.5)
    arms = (rod((0, 1.15, side * 0.27), (-0.15, rng.choice((0.6, 1.8, 1.8)), side * 0.45), 0.06, 3, caps=False)
            for side in (-1, 1))
    return body + head + merge(arms).paint(skin)


def export_crowd_stand():
    rng = random.Random("crowd")
    stand = block((0.15, 1.3, 24), (8.9, 0, 0), "#e0242c") + block((0.15, 6.4, 24), (13.3, 0, 0), NAVY)
    stand += merge(text("PELLION", 0.42, detail=1).paint(WHITE).rotate(y=90).move(8.8, 1.0, z) for z in (-8, 0, 8))
    crowds = [Mesh(), Mesh()]
    for row in range(3):
        x, y = 9.7 + row * 1.4, 0.9 + row * 0.8
        stand += block((1.4, y, 24), (x, 0, 0), "#c4c8d2")
        for seat in range(20):
            crowds[rng.randrange(2)] += spectator(rng).move(x, y, -11.3 + seat * 1.18 + rng.uniform(-0.25, 0.25))
    for i in range(12):
        canopy = box((5.4, 0.12, 2), (0, 0, i * 2 - 11)).rotate(z=8).move(10.9, 6.1)
        stand += canopy.paint(WHITE if i % 2 else "#e0242c")
    stand += merge(rod((9, 0, z), (9, 5.8, z), 0.08, 5) for z in (-11.8, 0, 11.8)).paint(CHROME)
    export_prop("crowd_stand", stand.paint(material=SIGNAGE), crowd0=crowds[0].paint(material=SIGNAGE),
                crowd1=crowds[1].paint(material=SIGNAGE))


export_pickup("coin", coin(), GOLD)
export_pickup("badge", badge(), "#70a8ff")
export_pickup("nitro", nitro(), "#30d8ff")
export_pickup("health", health(), "#ff6078")
export_blocker("blocker_barrier", trestle_barrier())
export_blocker("blocker_barrels", barrels())
export_blocker("blocker_concrete", concrete_block())
export_checkpoint()
export_prop("finish", finish(), SPAWN_HEIGHT)
export_prop("mission_arrow", mission_arrow())
export_prop("glow_ring", glow_ring())
export_start_gantry()
export_prop("finish_flag", finish())
export_podium()
export_crowd_stand()
