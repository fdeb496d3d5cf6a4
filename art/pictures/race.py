"""The drag race's banners, badges and round buttons."""

INK = "#0b1226"
RATINGS = {"early": ("#9fe0ff", "#1f7ef0"), "perfect": ("#d8ff8a", "#20c850"), "late": ("#ffc08a", "#f02c48")}
GOLD = ("#fff3a0", "#ffa412")
STEEL = ("#f0f4ff", "#7f8db8")


def gradient(name, colours):
    top, bottom = colours
    return (f'<linearGradient id="{name}" x2="0" y2="1"><stop offset=".15" stop-color="{top}"/>'
            f'<stop offset=".8" stop-color="{bottom}"/></linearGradient>')


def lettering(words, size, colours):
    """Leaning capitals with an outline and a drop, centred on the origin."""
    style = (f'font-family="Bebas Neue" font-weight="bold" font-size="{size}" text-anchor="middle" '
             f'letter-spacing="{size * 0.04}"')
    outline = f'fill="{INK}" stroke="{INK}" stroke-width="{size * 0.11}" stroke-linejoin="round"'
    baseline = size * 0.34
    return (f'{gradient("letters", colours)}<g transform="skewX(-12)">'
            f'<text y="{baseline + size * 0.05}" {style} {outline}>{words}</text>'
            f'<text y="{baseline}" {style} {outline}>{words}</text>'
            f'<text y="{baseline}" {style} fill="url(#letters)">{words}</text></g>')


def centred(width, height, body):
    return width, height, f'<g transform="translate({width / 2} {height / 2})">{body}</g>'


def smeared(body):
    return ('<filter id="smear" x="-30%" width="160%"><feGaussianBlur stdDeviation="20 1"/></filter>'
            f'<g filter="url(#smear)">{body}</g>')


def chequered_ribbon(half_width, colour):
    squares = "".join(f'<rect x="{side * (half_width - 14 - 28 * column) - 14}" y="{28 * row - 56}" width="28" '
                      f'height="28" fill="{colour}"/>'
                      for side in (-1, 1) for column in range(4) for row in range(4) if (row + column) % 2)
    return (f'<g transform="skewX(-12)"><rect x="{-half_width}" y="-56" width="{2 * half_width}" height="112" '
            f'fill="{INK}" stroke="{colour}" stroke-width="6"/>{squares}</g>')


def round_button(colours, sign=""):
    return centred(160, 160, f'{gradient("dome", colours)}<circle r="78" fill="{INK}"/>'
                             f'<circle r="70" fill="url(#dome)"/>{sign}')


def flash(colour):
    return (f'<path d="M10-50-28 8h22l-8 42L28-12H4z" fill="{colour}" stroke="{INK}" stroke-width="5" '
            'stroke-linejoin="round"/>')


def pictures():
    for name, colours in RATINGS.items():
        word = lettering(name.upper(), 130, colours)
        yield f"ui/race/{name}", centred(540, 130, word)
        yield f"ui/race/{name}_blurred", centred(540, 130, smeared(word))
    yield "ui/race/finish_won", centred(860, 180, chequered_ribbon(400, "#ffd53c") + lettering("YOU WIN!", 170, GOLD))
    yield "ui/race/finish_lost", centred(860, 180, chequered_ribbon(400, "#a9b9e0") + lettering("YOU LOSE", 160, STEEL))
    yield "ui/race/badge_won", centred(200, 70, lettering("WINNER", 64, GOLD))
    yield "ui/race/badge_lost", centred(200, 70, lettering("2ND PLACE", 50, STEEL))
    yield "ui/race/shift", round_button(("#ffffff", "#9a9a9a"))  # the game tints it by the rating
    yield "ui/race/nitro", round_button(("#7ff0ff", "#0f8fd8"), flash("#fff"))
    yield "ui/race/nitro_spent", round_button(("#66719a", "#39426e"), flash("#8b96bd"))
