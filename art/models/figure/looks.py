"""What the riders wear and who they are. Colours run: main, panel, accent, light, dark, shell, stripe, visor."""

from kit import Material, png

from .faces import Face
from .palette import strip

PLAYER_SUITS = [
    "#e0262e #2b2f3c #ff8a1e #f4f5f8 #1d1f27 #f4f5f8 #e0262e #17233f",
    "#1a6df0 #1d2748 #37e6ff #f4f5f8 #171b2b #1a6df0 #f4f5f8 #10182c",
    "#63d81e #23282a #f2ff3a #e9f2e4 #181b1c #23282a #63d81e #3d2a66",
    "#f0b528 #26222a #fff0b0 #ffffff #19171c #f0b528 #26222a #241a10",
]

# The drag-race ladder, from the first opponent to the last: suit, backdrop, face.
OPPONENTS = [
    ("#3fae49 #2c3a30 #ffe14a #f4f5f8 #1d1f27 #ffe14a #3fae49 #17233f", "#ffb03a",
     Face("#f6c9a3", "#d9661f", "spikes", "grin", frown=0, iris="#2f8a4a")),
    ("#ff5fa2 #3a2440 #ffffff #ffe3f0 #241a28 #ff5fa2 #ffffff #2b1740", "#3fc9e8",
     Face("#f9d3b4", "#f7cf55", "ponytail", "lips", ("earrings",), woman=True, frown=1, iris="#2f6fc0")),
    ("#8a5630 #35271f #e8402a #f0dfc0 #201915 #35271f #f0dfc0 #2a1c10", "#e8c85a",
     Face("#e0a67c", "#4a2c1a", "crop", "stern", ("beard", "bandana"))),
    ("#1f7df0 #1d2748 #ffd21e #f4f5f8 #171b2b #f4f5f8 #1f7df0 #10182c", "#ff6a4a",
     Face("#8d5637", "#1f1820", "crop", "grin", ("goatee", "shades"))),
    ("#ff8a1e #3b2a26 #19c9b8 #fff1dc #221a18 #19c9b8 #ff8a1e #1a2030", "#8a5cf0",
     Face("#a86a44", "#2a1a1c", "curls", "lips", ("earrings",), woman=True, frown=2)),
    ("#59616e #22252c #b6ff2e #dfe4ea #16181c #22252c #b6ff2e #20301a", "#e83a6a",
     Face("#edbd98", "#6fe02a", "crest", "smirk", ("stubble", "scar"), frown=7)),
    ("#8a36e0 #251c3c #38f0ff #efe6ff #181426 #8a36e0 #38f0ff #101830", "#2fd6a0",
     Face("#f3d0ae", "#262240", "bob", "lips", woman=True, frown=5)),
    ("#f0f2f6 #28407a #e02838 #ffffff #1a2036 #e02838 #ffffff #141c30", "#4a8cf0",
     Face("#e6b08a", "#d5d8e0", "quiff", "stern", ("moustache",), frown=6, iris="#4a6a8a")),
    ("#c4142c #221a20 #ffb02e #ffe6c8 #171216 #221a20 #ff4a2a #401410", "#ffc23a",
     Face("#e9b48e", "#d42f22", "long", "lips", ("goggles",), woman=True, frown=7, iris="#2f8a4a")),
    ("#2a2833 #17161c #ffc428 #ffdf80 #111015 #ffc428 #17161c #17161c", "#c41e3a",
     Face("#c98d62", "#17141c", "quiff", "smirk", ("stubble", "shades", "scar"), frown=8)),
]

# The arena's opponents: neon colour, backdrop, face.
RIVALS = [
    ("#2ef2ff", "#2846c8", Face("#edbd98", "#e8ecf8", "spikes", "smirk", ("visor",))),
    ("#ff3cb4", "#7a24b8", Face("#f6d0b0", "#ff4fb8", "bob", "lips", ("stripes",), woman=True, iris="#8a2be2")),
    ("#ff8a1e", "#a8302a", Face("#8d5637", "#1f1820", "bald", "stern", ("beard", "eyepiece"), frown=8)),
    ("#7dff2e", "#137a5c", Face("#e6b08a", "#7dff2e", "crest", "stern", ("mask",), frown=8, iris="#2f8a4a")),
    ("#ffe62e", "#b8561c", Face("#a86a44", "#3a1c5a", "curls", "lips", ("visor", "earrings"), woman=True)),
    ("#ff3048", "#701c48", Face("#dfb69c", "#c9ced8", "quiff", "grin", ("scar", "eyepiece"), frown=8)),
    ("#38b6ff", "#16648c", Face("#f3d0ae", "#3a8cff", "ponytail", "lips", ("mask",), woman=True, iris="#2f6fc0")),
    ("#c05cff", "#4628a0", Face("#c98d62", "#231a30", "crop", "grin", ("goatee", "visor"))),
    ("#ffc428", "#8c1828", Face("#e9c4ae", "#f2f0fa", "long", "lips", ("stripes", "eyepiece"), woman=True, frown=8)),
]

# The player's gloves, whatever the suit: black leather, grey fingers, light knuckles and a red guard.
GLOVES = "#202229 #343841 #ff8a1e #d8dce4 #c8202a #202229 #c8202a #17233f"

SUIT = Material("riderSuit", roughness=0.55, texture=png(strip(PLAYER_SUITS[0])))
HELMET = Material("riderHelmet", metallic=0.2, roughness=0.2, texture=SUIT.texture)
