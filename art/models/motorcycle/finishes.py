"""The bikes' materials, and the colours that their parts come in."""

from kit import Material

TRIM = Material("bikeMatte", roughness=0.5)
METAL = Material("bikeMetal", metallic=0.85, roughness=0.22)
GLASS = Material("bikeGlass", color="#4f86b855", roughness=0.08, alpha="BLEND", double_sided=True)
LAMP = Material("bikeLamp", roughness=0.2, emissive="#ffffff")
MIRROR = Material("bikeMirror", shader="unlit")  # the game gives it each mood's view back down the road
PAINT = Material("bikePaint")  # stands for the bike's own paint until the bike is assembled

# Each is the arguments of Mesh.paint.
PAINTED = ("#ffffff", PAINT)
RUBBER = ("#26272d", TRIM)
BLACK = ("#2c2e37", TRIM)
GRAPHITE = ("#4b505e", TRIM)
WHITE = ("#f4f5f8", TRIM)
CREAM = ("#f3e3bd", TRIM)
LEATHER = ("#96552b", TRIM)
RED = ("#e0242c", TRIM)
BLUE = ("#1747c8", TRIM)
YELLOW = ("#ffcf24", TRIM)
CHROME = ("#d8dee8", METAL)
ALLOY = ("#aab1bd", METAL)
GUNMETAL = ("#626876", METAL)
GOLD = ("#f0b03a", METAL)
BRONZE = ("#b98a5e", METAL)
HEAD_LIGHT = ("#fff7dc", LAMP)
TAIL_LIGHT = ("#ff1c1c", LAMP)
AMBER = ("#ff9412", LAMP)
