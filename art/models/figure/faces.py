"""Draws a rider's portrait as SVG, 256 units square, from a short description of the face."""

from dataclasses import dataclass

INK = "#1b1526"


@dataclass(frozen=True)
class Face:
    skin: str
    hair_colour: str
    hair: str  # a key of HAIR
    mouth: str = "smirk"  # a key of MOUTHS
    extras: tuple = ()  # keys of EXTRAS, drawn in order
    woman: bool = False
    frown: int = 4  # how far the brows dip toward the nose
    iris: str = "#5a3a22"


# Each style is the outline behind the head, then the outline in front of it.
HAIR = {
    "bald": ("", ""),
    "crop": ("", "M76 112Q66 40 128 38Q190 40 180 112L172 104L168 76Q128 64 88 76L84 104Z"),
    "quiff": ("", "M76 114Q64 74 80 52Q76 30 98 18Q104 26 132 20Q192 18 186 76L180 114L171 102L167 74"
                  "Q136 86 92 70L85 102Z"),
    "spikes": ("", "M76 112L60 72L76 72L64 40L92 48L96 16L120 38L140 10L152 40L182 24L178 58L198 62L180 112L170 98"
                   "L166 74L148 86L140 70L116 88L112 72L90 84L86 100Z"),
    "crest": ("", "M110 72L102 40L112 42L110 14L124 24L132 4L140 26L152 18L148 44L156 44L146 72L128 82Z"),
    "curls": ("M70 140Q38 130 48 100Q30 70 58 52Q62 20 98 22Q128 0 158 22Q194 20 198 52Q226 70 208 100"
              "Q218 130 186 140Z",
              "M76 106Q68 44 128 42Q188 44 180 106Q166 96 166 80Q150 82 142 72Q128 80 114 72Q104 82 90 80"
              "Q90 96 76 106Z"),
    "bob": ("M60 176Q48 30 128 30Q208 30 196 176Q170 190 150 176H106Q86 190 60 176Z",
            "M72 150Q58 38 128 36Q198 38 184 150Q172 126 170 92H142L138 78L134 92H86Q84 126 72 150Z"),
    "long": ("M46 216Q64 170 60 110Q58 28 128 28Q198 28 196 110Q192 170 210 216Z",
             "M70 150Q56 36 128 34Q200 36 186 150Q176 104 152 68Q126 96 86 102Q82 128 70 150Z"),
    "ponytail": ("M140 44Q170 0 204 30Q226 60 210 110Q206 150 226 172Q184 168 184 110Z",
                 "M76 122Q60 36 128 36Q196 36 180 122Q172 86 140 68Q116 92 88 92Z"),
}

MOUTHS = {
    "smirk": f'<path d="M111 156Q132 163 148 150" fill="none" stroke="{INK}" stroke-width="3.5"/>',
    "stern": f'<path d="M112 158Q128 153 144 158" fill="none" stroke="{INK}" stroke-width="3.5"/>',
    "grin": f'<path d="M107 151Q128 155 150 149Q146 168 128 167Q112 166 107 151Z" fill="#fff" stroke="{INK}"/>',
    "lips": '<path d="M112 155Q121 148 128 151Q136 147 146 153Q139 166 128 165Q118 164 112 155Z" fill="#c8284a"/>'
            '<path d="M112 155Q129 159 146 153" fill="none" stroke="#6b1026" stroke-width="2"/>',
}

# {hair} and {accent} are filled in with the rider's colours.
EXTRAS = {
    "beard": '<path fill-rule="evenodd" fill="{hair}" d="M79 118Q90 146 106 146Q128 136 150 146Q166 146 177 118'
             'Q182 192 128 200Q74 192 79 118ZM106 152Q108 170 128 170Q148 170 151 150Q128 146 106 152Z"/>',
    "goatee": '<path fill="{hair}" d="M114 171Q128 175 142 171L136 192H120Z"/>',
    "moustache": '<path fill="{hair}" d="M128 142Q100 138 100 172H108Q108 150 128 150Q148 150 148 172H156'
                 'Q156 138 128 142Z"/>',
    "stubble": '<path fill="#1b1526" opacity=".2" d="M82 130Q100 150 128 142Q156 150 174 130Q170 176 128 184'
               'Q86 176 82 130Z"/>',
    "shades": '<path fill="#171722" d="M78 102H178L172 112Q170 130 150 129Q136 128 132 112H124Q120 128 106 129'
              'Q86 130 84 112Z"/><path stroke="#fff" opacity=".5" d="M98 122L108 108M144 122L154 108"/>',
    "visor": '<path fill="{accent}" stroke="#1b1526" d="M74 100H182L176 126L140 130L128 122L116 130L80 126Z"/>'
             '<path stroke="#fff" stroke-width="4" d="M90 113H166"/>',
    "eyepiece": '<path stroke="#1b1526" stroke-width="7" d="M150 112L180 106"/><circle cx="149" cy="113" r="16" '
                'fill="{accent}" stroke="#1b1526" stroke-width="5"/><circle cx="149" cy="113" r="5" fill="#fff"/>',
    "mask": '<path fill="#262a3d" stroke="#1b1526" d="M79 126L108 136L128 126L148 136L177 126Q174 176 128 190'
            'Q82 176 79 126Z"/><path stroke="{accent}" stroke-width="4" d="M112 150V168M128 144V174M144 150V168"/>',
    "bandana": '<path fill="{accent}" stroke="#1b1526" d="M76 96Q76 80 82 72Q128 58 174 72Q180 80 180 96'
               'Q128 80 76 96Z"/>',
    "goggles": '<path stroke="#3a2a22" stroke-width="12" fill="none" d="M80 78Q128 60 176 78"/>'
               '<g fill="#8fdcff" stroke="#3a2a22" stroke-width="5"><rect x="90" y="54" width="34" height="26" '
               'rx="11"/><rect x="132" y="54" width="34" height="26" rx="11"/></g>',
    "scar": '<path stroke="#9c3d3d" stroke-width="2.5" d="M160 124L152 144M152 130L162 134"/>',
    "earrings": '<g fill="none" stroke="#ffd23e"><circle cx="77" cy="140" r="8"/><circle cx="179" cy="140" r="8"/></g>',
    "stripes": '<path stroke="{accent}" stroke-width="4" d="M90 130L108 134M94 139L106 141M166 130L148 134'
               'M162 139L150 141"/>',
}


def shape(outline, fill):
    return f'<path d="{outline}" fill="{fill}" stroke="{INK}"/>' if outline else ""


def both_sides(left_half):
    return f'{left_half}<g transform="translate(256 0) scale(-1 1)">{left_half}</g>'


def background(colour):
    return f"""<radialGradient id="sky" cy=".4" r=".75"><stop stop-color="#120d28" stop-opacity="0"/>
        <stop offset="1" stop-color="#120d28" stop-opacity=".8"/></radialGradient>
        <rect width="256" height="256" fill="{colour}"/>
        <path d="M-20 200L150 -10H200L-20 262ZM110 266L266 70V110L142 266Z" fill="#fff" opacity=".18"/>
        <rect width="256" height="256" fill="url(#sky)"/>"""


def jacket(main, panel, accent, skin):
    neck = shape("M106 160H150V204L128 228L106 204Z", skin)
    neck_shadow = '<path d="M106 160H150V190Q128 202 106 186Z" fill="#40101c" opacity=".3"/>'
    half = (shape("M129 260H10Q14 216 52 206L102 190L129 226Z", main)
            + shape("M10 260Q14 216 52 206L66 202Q52 226 56 260Z", panel)
            + f'<path d="M76 206Q66 230 70 260" fill="none" stroke="{accent}" stroke-width="7"/>'
            + shape("M103 180L128 226L100 216L90 192Z", panel))
    return neck + neck_shadow + both_sides(half)


def eye_and_brow(face):
    lashes = "M91 108L95 112" if face.woman else ""
    return f"""<path d="M95 113Q104 104 119 114Q108 124 95 113Z" fill="#fff"/>
        <circle cx="108" cy="113.5" r="5.5" fill="{face.iris}"/><circle cx="108" cy="113.5" r="2.8" fill="{INK}"/>
        <circle cx="106" cy="112" r="1.4" fill="#fff"/>
        <path d="{lashes}M95 113Q104 104 119 114" fill="none" stroke="{INK}"/>
        <path d="M93 100Q104 94 120 {98 + face.frown}" fill="none" stroke="{INK}"
              stroke-width="{3.5 if face.woman else 6}"/>"""


def head(face):
    if face.woman:
        jaw = "Q174 152 146 174Q128 186 110 174Q82 152 80 112"
    else:
        jaw = "L172 150Q164 172 144 182H112Q92 172 84 150L80 112"
    outline = f"M80 112Q74 46 128 46Q182 46 176 112{jaw}Z"
    ear = f'<ellipse cx="78" cy="120" rx="9" ry="14" fill="{face.skin}" stroke="{INK}"/>'
    shading = f"""<clipPath id="face"><path d="{outline}"/></clipPath>
        <path clip-path="url(#face)" d="M150 40Q172 90 162 130Q156 164 128 190H190V40Z"
              fill="#40101c" opacity=".18"/>"""
    nose = '<path d="M131 118L137 137Q130 143 122 139" fill="none" stroke="#40101c" opacity=".55"/>'
    return both_sides(ear) + shape(outline, face.skin) + shading + both_sides(eye_and_brow(face)) + nose


def portrait(face, main, panel, accent, backdrop):
    """The SVG text of `face`, wearing a jacket of the three colours."""
    hair_behind, hair_in_front = HAIR[face.hair]
    extras = [EXTRAS[name].format(hair=face.hair_colour, accent=accent) for name in face.extras]
    layers = [background(backdrop), shape(hair_behind, face.hair_colour), jacket(main, panel, accent, face.skin),
              head(face), MOUTHS[face.mouth], shape(hair_in_front, face.hair_colour), *extras]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" stroke-width="3" '
            f'stroke-linejoin="round" stroke-linecap="round">{"".join(layers)}</svg>')
