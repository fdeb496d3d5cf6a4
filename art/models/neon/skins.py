"""The arena's skins. Only the accent, light, stripe and visor cells are bright enough to glow."""

BLACK = "#0d0f18"


def skin(body, neon, second="#ffffff"):
    """Palette colours: main, panel, accent, light, dark, shell, stripe, visor."""
    return f"{body} #23273a {neon} {second} {BLACK} {body} {neon} {second}"


BIKE_SKINS = [
    [skin("#173e7a", "#22eaff"), skin("#6a2410", "#ff9a1e", "#fff0a0"), skin("#7c8498", "#ff2e6a")],
    [skin("#58146e", "#ff3cc8", "#b8f6ff"), skin("#11523a", "#6cff2e", "#f2ffb0"), skin("#1c1f2e", "#ffe22e")],
    [skin("#701a1a", "#ff7a1a", "#ffe9a0"), skin("#22307c", "#5cb0ff"), skin("#3c4a1c", "#c8ff2e")],
    [skin("#1c1f2e", "#48ff9a"), skin("#7a5a14", "#ffd84a"), skin("#34187c", "#b46cff", "#38f0ff")],
]

RIDER_SKINS = [
    [skin("#1d3260", "#22eaff", "#a8f8ff"), skin("#5a1c1c", "#ff7a1a", "#ffd070"),
     skin("#7c8498", "#38ff9a", "#b0ffd8")],
    [skin("#481c5c", "#ff3cc8", "#ffb0ec"), skin("#14484c", "#2effd8", "#c0fff2"),
     skin("#7c8498", "#ff2e4a", "#ff9aa8")],
    [skin("#3c4050", "#ffc41e", "#ff8a2a"), skin("#24401c", "#8cff2e", "#e0ff80"),
     skin("#281c64", "#a06cff", "#48e0ff")],
]
