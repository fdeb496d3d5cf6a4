"""The seven garage bikes."""

from kit import export
from motorcycle.assembly import assemble
from motorcycle.garage import designs

for index, design in enumerate(designs()):
    export(assemble(index, design), f"bikes/bike{index}")
