"""The drag race's dials. Angles are the needle's: degrees anticlockwise from straight up."""

import math

SIZE = 320
RIM = 150
PERFECT_BAND = (-68, -106)  # theme.h gives the game the same two angles


def point(angle, radius):
    return -radius * math.sin(math.radians(angle)), -radius * math.cos(math.radians(angle))


def band(start, end, colour, radius=RIM - 17, width=18):
    (x0, y0), (x1, y1) = point(start, radius), point(end, radius)
    large = int(abs(end - start) > 180)
    return (f'<path d="M{x0} {y0}A{radius} {radius} 0 {large} 1 {x1} {y1}" '
            f'fill="none" stroke="{colour}" stroke-width="{width}"/>')


def text(x, y, size, words, colour="#fff"):
    return (f'<text x="{x}" y="{y + size * 0.35}" font-family="Play" font-weight="bold" font-size="{size}" '
            f'text-anchor="middle" fill="{colour}">{words}</text>')


def scale(start, end, labels, size):
    """A long numbered mark for each label, with a short one between each two."""
    marks = []
    steps = 2 * (len(labels) - 1)
    for step in range(steps + 1):
        angle = start + (end - start) * step / steps
        length, width = (14, 2.5) if step % 2 else (26, 4.5)
        marks.append(f'<path d="M0 {8 - RIM}v{length}" transform="rotate({-angle})" stroke="#fff" '
                     f'stroke-width="{width}"/>')
        if step % 2 == 0:
            marks.append(text(*point(angle, RIM - 56), size, labels[step // 2]))
    return "".join(marks)


def centred(body):
    return SIZE, SIZE, f'<g transform="translate({SIZE / 2} {SIZE / 2})">{body}</g>'


def face(bands, marks, caption):
    return centred(
        '<radialGradient id="dish"><stop stop-color="#22325c"/><stop offset="1" stop-color="#080d1e"/></radialGradient>'
        f'<circle r="{RIM + 9}" fill="#0b1226"/>'
        f'<circle r="{RIM + 1}" fill="url(#dish)" stroke="url(#steel)" stroke-width="6"/>'
        '<circle r="60" fill="none" stroke="#22d3f5" stroke-opacity=".25" stroke-width="2"/>'
        + bands + marks + text(0, 118, 22, caption, "#9fb0d8"))


def pictures():
    early, late = PERFECT_BAND
    ratings = band(117, early, "#1c6ad0") + band(early, late, "#32e066", RIM - 22, 28) + band(late, -119, "#ff3048")
    yield "ui/dials/tachometer", face(ratings, scale(117, -119, range(11), 27), "RPM x1000")
    yield "ui/dials/speedometer", face(band(116, -117, "#1c6ad0"), scale(116, -117, range(0, 241, 40), 22), "KM/H")
    charge = band(82.5, 45, "#ff3048") + band(45, -87, "#16b8e8")
    flash = '<use href="#lightning" y="68" fill="#22d3f5"/>'
    yield "ui/dials/nitrometer", face(charge, scale(82.5, -87, ["E", "", "", "", "F"], 34) + flash, "NITRO")
    yield "ui/dials/needle", centred(
        '<path d="M-7 28-2-136h4L7 28z" fill="#ff6a1a" stroke="#ffd9a0" stroke-width="1.5" filter="url(#lifted)"/>'
        '<circle r="17" fill="#10182f" stroke="url(#steel)" stroke-width="4"/>')
