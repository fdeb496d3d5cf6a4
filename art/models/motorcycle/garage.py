"""The garage's bikes in the order of their ids, from the slowest to the fastest."""

from .classics import cafe_racer, cruiser, light_street, scrambler
from .moderns import naked, police_tourer, superbike


def designs():
    return [design() for design in (light_street, scrambler, cruiser, cafe_racer, naked, police_tourer, superbike)]
