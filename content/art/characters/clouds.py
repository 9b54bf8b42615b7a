"""The bank of cloud that parts over the map."""

from _pen import *


def cloud(colour):
    puffs = (-290, -30, 120), (-160, 70, 140), (30, 100, 160), (200, 40, 140), (310, -40, 105), (150, -90, 130), (-90, -90, 145), (0, 0, 180)
    shade = mix(colour, PLUM, 0.35)
    return group(*(flat(oval(x, y, r + 6), mix(colour, DUSK, 0.55)) for x, y, r in puffs), *(flat(oval(x, y, r), shade) for x, y, r in puffs),
                 *(flat(oval(x - 8, y + 16, r - 19), colour) for x, y, r in puffs),
                 line("M-220 20Q-160 70 -90 30M40 -40Q110 20 190 -24", shade, 9))


print_sheet([sprite("map_cloud_bank_pale", cloud("#F1E6FF"), 0.6), sprite("map_cloud_bank_rose", cloud("#E3C6F5"), 0.6)])
