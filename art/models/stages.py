"""The garage stages of the highway menu and of the arena's."""

from kit import export
from showroom.hangar import hangar
from showroom.workshop import workshop

export(workshop(), "stages/workshop")
export(hangar(), "stages/neon")
