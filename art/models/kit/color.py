"""Colours: written as "#rrggbb" or "#rrggbbaa" (sRGB), held as linear (r, g, b, a)."""


def _linear(channel):
    return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4


def rgb(color, alpha=None):
    """The linear form of a hex string; a tuple is taken to be linear already."""
    if isinstance(color, str):
        channels = [int(color[i:i + 2], 16) / 255 for i in range(1, len(color), 2)]
        color = [_linear(channel) for channel in channels[:3]] + channels[3:]
    if alpha is None:
        alpha = color[3] if len(color) > 3 else 1.0
    return (color[0], color[1], color[2], alpha)


def mix(first, second, amount):
    amount = min(1.0, max(0.0, amount))
    return tuple(a + (b - a) * amount for a, b in zip(rgb(first), rgb(second)))


def shade(color, brightness):
    red, green, blue, alpha = rgb(color)
    return (red * brightness, green * brightness, blue * brightness, alpha)
