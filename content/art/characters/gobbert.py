"""Gobbert, his winter coat and his golden look."""

import _gobbert as g
from _pen import *

shared = {"foot": g.foot(), "ruff": g.ruff(), "eyes": g.eyes(), "pupils": g.pupils(), "pouch": g.pouch(), "mouth": g.mouth(),
          "beak": g.beak(), "coat": g.coat(), "hat": g.bobble_hat(), "crown": g.crown()}
gold = g.furry_parts("#FFCB3F", "#FFF0B0", "#E88F2A", ROSE, "#FFF6CF")
# He is drawn in one call from one texture. The golden body, which only his golden look shows, keeps a texture of its own,
# so that his usual look does not load it.
print_sheet(
    sprites("gobbert", shared | g.furry_parts(g.FUR, "#C9A5F5", "#B884EE", GLOW, "#FFD9E6"), atlas="gobbert")
    + sprites("gobbert_gold", {name: art for name, art in gold.items() if name != "body"}, atlas="gobbert")
    + [sprite("gobbert_gold_body", gold["body"]),
       sprite("character_shadow", flat(oval(0, 0, 190, 24), NIGHT, 0.4), 0.4, atlas="gobbert"),
       sprite("character_twinkle", group(halo(0, 0, 34, SUN, 0.6), twinkle(0, 0, 32)), atlas="gobbert")])
