"""The arena's riders: the highway rider's body in armour, with dark pads so that only his trim glows."""

from figure.body import assemble
from figure.palette import PANEL

from .armour import ARMOURS


def arena_rider(index, material):
    return assemble(f"rider{index}", material, material, PANEL, ARMOURS[index]())
