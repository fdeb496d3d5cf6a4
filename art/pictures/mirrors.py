"""What the bike's mirrors show in each mood: the road behind, as a view back down it.

The game looks a mirror's picture up by the direction that the glass reflects, from the tangents of its angles off
straight back: 0.5 - 1.4 * tan across and 0.5 - 1.4 * tan up. So the picture spans 20 degrees to each side of the
middle, about what a flat mirror at arm's length takes in, and its horizon lies halfway down.
"""

from scenery import MOODS, View

SIZE = 256  # pixels both ways: a mirror is seldom larger on the screen
EYE_HEIGHT = 1.3  # metres: the rider's


class Behind(View):
    """A road without the city's walls, which would stand beside the road of every environment."""

    def __init__(self, mood):
        super().__init__(SIZE, SIZE, "city", mood, horizon=0.5)
        self.focal = SIZE * 1.4
        self.unit = self.focal / 320 / 3

    def at(self, x, z, y=0):
        return self.centre + x * self.focal / z, self.horizon + (EYE_HEIGHT - y) * self.focal / z

    def towers(self):
        return "", ""

    def weather(self):
        """Haze, but no rain: the glass is under the rider's hands, out of the streaks that cross the view."""
        if not self.mood.haze:
            return ""
        return (f'<ellipse cx="{self.centre}" cy="{self.horizon}" rx="{self.width * 1.6}" ry="{self.height * 0.8}" '
                f'fill="url(#halo)" opacity="{self.mood.haze}"/>')


def pictures():
    for mood in MOODS:
        yield f"bikes/mirrors/{mood}", Behind(mood).draw(traffic=[])
