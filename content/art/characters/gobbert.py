"""Gobbert, his winter coat and his golden look."""

import _gobbert as g
from _pen import *

shared = {"foot": g.foot(), "ruff": g.ruff(), "eyes": g.eyes(), "pupils": g.pupils(), "pouch": g.pouch(), "mouth": g.mouth(),
          "beak": g.beak(), "coat": g.coat(), "hat": g.bobble_hat(), "crown": g.crown()}
print_sheet(
    sprites("gobbert", shared | g.furry_parts(g.FUR, "#C9A5F5", "#B884EE", GLOW, "#FFD9E6"))
    + sprites("gobbert_gold", g.furry_parts("#FFCB3F", "#FFF0B0", "#E88F2A", ROSE, "#FFF6CF"))
    + [sprite("character_shadow", flat(oval(0, 0, 190, 24), NIGHT, 0.4), 0.4),
       sprite("character_twinkle", group(halo(0, 0, 34, SUN, 0.6), twinkle(0, 0, 32)))],
    atlas="gobbert")
