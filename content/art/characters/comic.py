"""How Gobbert came to the mill: three pages of three panels, without words."""

import math
import random

import _gobbert as gobbert
import _pockles as pockles
import _tarrowby as tarrowby
from _pen import *

FRAME = box(-470, -240, 470, 240, 30)
MOON, GUM = "#A99BDD", "#E86FC0"


def panel(name, top, bottom, *parts):
    chance = random.Random(name)
    stars = (twinkle(chance.randint(-460, 460), chance.randint(-120, 230), chance.choice((4, 5, 7, 12)), PARCHMENT) for _ in range(46))
    picture = group(clipped(FRAME, wash(FRAME, top, bottom), *stars, *parts), line(FRAME, INK, 18), line(FRAME, PARCHMENT, 9))
    return sprite(name, picture, 0.6, (-480, -250, 480, 250))


def pockle(number, x, y, scale, eyes=None, cheer=0, facing=1, turn=0):
    return group(pockles.whole(pockles.ROSTER[number - 1], eyes, cheer), at=(x, y), scale=(scale * facing, scale), turn=turn)


def glimmet(x, y, r=24, colour=GLOW):
    return group(halo(0, 0, r * 2, colour), solid(star(0, 0, r, 5, 0.6), colour, edge=5), at=(x, y), turn=x * 7)


def heart(x, y, scale):
    return group(solid("M0 -30C-60 8 -26 50 0 20 26 50 60 8 0 -30Z", ROSE, edge=6), at=(x, y), scale=scale, turn=-x / 14)


def mill(sails=20):
    sail = group(solid(box(4, 40, 46, 160), PARCHMENT, line("M0 70L50 70M0 100L50 100M0 130L50 130", BRASS, 4), edge=6), rod("M0 0L0 166", WOOD, 7, 4))
    return group(
        halo(0, 110, 240, SUN, 0.5),
        solid("M-84 -14Q-48 90 -50 190L62 200Q54 90 86 -14Z", "#EBCB9C", line("M-60 60L-30 60M30 96L60 96M-40 20L-70 20", "#C49A6C", 6)),
        solid("M-76 182Q-20 230 26 296Q40 240 90 196Z", COPPER), solid("M-22 -12L-22 36Q2 66 26 36L26 -12Z", SUN, edge=7),
        solid(oval(-10, 104, 15), SUN, edge=6),
        group(*(group(sail, turn=sails + 90 * i) for i in range(4)), solid(oval(0, 0, 15), BRASS, edge=6), at=(10, 196)))


def moon(x, y, r):
    craters = "".join(oval(cx * r, cy * r, cr * r, cr * r * 0.55) for cx, cy, cr in ((-0.45, 0.68, 0.12), (0.4, 0.72, 0.1), (0.05, 0.5, 0.15), (-0.4, 0, 0.2), (0.45, -0.2, 0.16)))
    return group(solid(oval(0, 0, r), MOON, flat(craters, "#8272C4")), at=(x, y))


def homestead():
    return group(group(mill(), at=(0, 222)), moon(0, 0, 230))


def ground():
    return solid("M-560 -200Q0 -110 560 -200L560 -400 -560 -400Z", MOON, flat(oval(-330, -214, 54, 12) + oval(350, -216, 44, 10) + oval(40, -222, 60, 10), "#8272C4"))


def bottle(*pieces):
    glass = "M-24 -130L-24 -96C-130 -60 -120 30 -104 110L104 110C120 30 130 -60 24 -96L24 -130Z"
    return group(flat(glass, "#BFF6FF", 0.3), *pieces, rod(glass, "#D8FBFF", 6, 4), line("M-84 70Q-92 0 -66 -36", WHITE, 9, 0.7),
                 solid(box(-116, 100, 116, 124, 10), BRASS, edge=6), solid(box(-34, -140, 34, -120, 8), BRASS, edge=6))


def full_bottle():
    heap = (0, -70, SUN), (-42, -36, ROSE), (30, -28, GLOW), (-62, 14, GLOW), (-8, 12, SUN), (60, 16, ROSE), (-36, 62, ORCHID), (34, 62, GLOW)
    return bottle(*(glimmet(x, y, 27, colour) for x, y, colour in heap))


def burst(x, y, colour, alpha):
    return group(*(group(flat("M0 0L-90 800 90 800Z", colour, alpha), turn=angle) for angle in range(0, 360, 26)), at=(x, y))


def grinder():
    return group(solid(box(-90, 0, 90, 130, 22), COPPER, spots("-70 20 5, 70 20 5, -70 110 5, 70 110 5", SUN)), rod("M90 76L140 84", BRASS, 26),
                 solid("M-26 128L-84 214 84 214 26 128Z", BRASS), solid(gear(0, 64, 50), SUN, spots("0 64 14", INK), edge=6))


def splash(x, y, scale):
    return group(solid(blob("0 44 -22 6 -18 -20 0 -28 18 -20 22 6"), GUM, edge=6), at=(x, y), scale=scale, turn=math.degrees(math.atan2(x, -y - 120)))


def dust(x, y, r):
    return solid(fluffy(oval(x, y, r, r * 0.6), 9), "#E6DDF7", edge=7)


def crater(x):
    return group(solid("M-230 -240L-190 -176 -140 -196 -90 -170 -20 -192 50 -168 120 -194 180 -172 230 -240Z", "#8272C4"),
                 solid(blob("-200 -176 -150 -178 -130 -200 -160 -226 -176 -204 -206 -206"), GUM, edge=6), at=(x, 0))


thought = group(spots("-120 96 10, -88 122 16", PARCHMENT), solid(fluffy(oval(20, 150, 76, 52), 10), PARCHMENT, edge=6), glimmet(20, 150, 34))
trail = group(flat("M-120 0Q-90 400 0 900 90 400 120 0Z", ROSE, 0.55), flat("M-80 0Q-50 300 0 640 50 300 80 0Z", SUN, 0.8),
              line("M-170 160L-150 420M170 200L150 500", PARCHMENT, 7))
dizzy = group(line(oval(0, 0, 120, 22), PARCHMENT, 4, 0.7), *(solid(star(x, y, 20), SUN, edge=5) for x, y in ((-116, 6), (20, -22), (104, 14))))

print_sheet([
    panel("comic_1_1", NIGHT, "#5B3C9E", solid(oval(-340, 130, 44), ROSE, edge=6), rod("M-410 112Q-330 96 -272 152", SUN, 5, 4),
          line("M470 210Q300 230 130 110", GLOW, 46, 0.16), glimmet(380, 206, 13, SUN), glimmet(290, 190, 16, SUN), glimmet(208, 158, 19, SUN),
          group(homestead(), at=(0, -318), scale=0.92), pockle(1, -128, -156, 0.36, turn=26), pockle(3, 136, -160, 0.36, facing=-1, turn=-28)),
    panel("comic_1_2", DUSK, "#B8627A", halo(0, -40, 380, SUN, 0.5), ground(), flat("M-150 250L-100 30 20 30 -10 250Z", "#FFF3B0", 0.3),
          glimmet(-80, 190, 20, SUN), glimmet(-30, 136, 24, SUN), glimmet(-60, 72, 22, SUN), group(grinder(), at=(-40, -176)),
          glimmet(138, -84, 28), glimmet(140, -166, 28, ROSE), glimmet(190, -176, 26), pockle(1, -300, -200, 1.15, cheer=20),
          pockle(4, 330, -204, 1.1, pockles.JOY, 35, -1)),
    panel("comic_1_3", "#0F0C2B", NIGHT, halo(330, 60, 170, GLOW), group(homestead(), at=(330, -20), scale=0.27),
          solid(blob("-470 -230 -400 -170 -250 -160 -90 -176 -30 -250 -250 -330"), "#565080"),
          group(gobbert.whole(droop=36, wings=-16, gape=0.85), at=(-250, -184), scale=0.8, turn=-5), group(thought, at=(50, 0)),
          line("M-440 -60L-424 -76 -440 -92 -424 -108M-66 -70L-50 -86 -66 -102 -50 -118", PARCHMENT, 6)),
    panel("comic_2_1", NIGHT, "#6A3FA8", halo(370, -110, 220, GLOW), group(homestead(), at=(380, -240), scale=0.55, turn=12),
          group(trail, at=(-20, 10), turn=72), group(gobbert.whole("wide", 1.25, 34), at=(-20, -215), scale=0.74, turn=-32, about=(0, 220))),
    panel("comic_2_2", "#C93C5C", "#FF8A3D", burst(-40, -150, SUN, 0.45), group(mill(44), at=(300, -190), turn=-17),
          solid(star(-60, -130, 300, 11, 0.6), SUN, flat(star(-60, -130, 210, 11, 0.6), PARCHMENT)),
          group(gobbert.whole("shut", wings=20), at=(-30, 96), scale=0.85, turn=172), ground(), dust(-220, -160, 90), dust(90, -164, 90), dust(-60, -176, 110),
          splash(-300, 60, 1.3), splash(-220, 170, 0.9), splash(130, 150, 1.1), splash(-410, -70, 0.9), splash(180, 10, 0.8),
          pockle(3, -370, 70, 0.5, cheer=50, turn=32)),
    panel("comic_2_3", NIGHT, DUSK, ground(), group(gobbert.whole("shut", 0.9, -20, 44), at=(40, -236), scale=0.84, turn=-6), crater(50),
          group(dizzy, at=(80, 150), turn=-6), group(tarrowby.whole(), at=(-350, -240), scale=0.56),
          pockle(2, 330, -214, 0.74, pockles.WIDE, facing=-1), pockle(5, 424, -236, 0.62, pockles.WIDE, 30, -1)),
    panel("comic_3_1", NIGHT, DUSK, ground(), halo(-110, 0, 300, GLOW, 0.45),
          group(gobbert.whole("wide", droop=22), at=(250, -290), scale=1.1, turn=7), pockle(1, -290, -200, 1.1, cheer=36),
          line("M-180 -10Q-170 50 -130 76", PARCHMENT, 6, 0.6), glimmet(-80, 96, 44)),
    panel("comic_3_2", "#C565F0", "#FF9BB8", burst(0, 0, PARCHMENT, 0.3), halo(0, 0, 340, "#FFF3B0", 0.9),
          group(gobbert.whole("happy", 1.15, 26, -10), at=(0, -310), scale=1.14), heart(-340, 90, 1.6), heart(350, 110, 1.3), heart(-380, -110, 1),
          heart(370, -80, 1.7)),
    panel("comic_3_3", DUSK, "#E0857A", group(mill(), at=(330, -170), scale=0.95), ground(), group(tarrowby.whole(True), at=(-392, -240), scale=0.44),
          group(gobbert.whole("happy", 1.2, 20), at=(0, -216), scale=0.56), group(full_bottle(), at=(0, 150), scale=0.86), glimmet(0, -72, 15),
          pockle(1, -200, -214, 0.62, pockles.JOY, 40), pockle(4, 200, -212, 0.6, pockles.JOY, 40, -1), pockle(7, 400, -232, 0.56, pockles.JOY, 30, -1),
          heart(-160, 60, 0.7), heart(160, 40, 0.55)),
    sprite("comic_flash", flat(box(-479, -249, 479, 249, 38), WHITE), 0.2, (-480, -250, 480, 250)),
])
