"""Tarrowby and the clockwork spider."""

import _tarrowby as t
from _pen import *


def spider_leg(path, knee, toe):
    return group(rod(path, "#8C93B8", 11), solid(oval(*knee, 13), BRASS, edge=6), solid(oval(*toe, 11), COPPER, edge=6))


def spider_abdomen():
    rivets = "-78 84 5, -56 118 5, 56 118 5, 78 84 5"
    return group(solid(box(-16, 140, 16, 170), STEEL, edge=7), solid(oval(0, 62, 102, 90), "#CF7236", spots(rivets, SUN), edge=9),
                 solid(oval(0, 88, 48), BRASS, edge=7), flat(oval(0, 88, 37), NIGHT))


def spider_head():
    return group(solid(oval(0, -36, 92, 74), "#F0B845", line("M-96 6Q0 40 96 6", COPPER, 5), flat(oval(-64, -64, 14, 9), WARN, 0.6), edge=9),
                 spots("-20 8 7, 14 8 7", INK), spots("-22 10 2.5, 12 10 2.5", GLOW))


def spider_eyes():
    return group(*(group(flat(oval(0, 0, r), WHITE), line(oval(0, 0, r), INK, 6), spots(f"-4 -1 {r * 0.62}", "#1FA8A0"), spots(f"-4 -1 {r * 0.4}", INK),
                         spots(f"-9 6 {r * 0.2}", WHITE), at=(x, -30)) for x, r in ((-40, 22), (34, 29))))


def monocle():
    return group(line("M68 -48Q104 -120 56 -128", INK, 8), line("M68 -48Q104 -120 56 -128", SUN, 3), flat(oval(34, -30, 36), GLOW, 0.2),
                 rod(oval(34, -30, 37), "#FFE680", 6, 4), line("M46 -8Q56 -14 58 -24", WHITE, 4))


tarrowby = {"neck": t.neck(), "head": t.head(), "beak": t.upper_beak(), "jaw": t.lower_beak(), "eye": t.eye(), "shut": t.shut_eye(),
            "happy": t.shut_eye(True), "spectacles": t.spectacles(), "brow": t.brow(), "nightcap": t.nightcap(), "tassel": t.tassel()}
spider = {
    "leg_1": spider_leg("M70 40L150 140 200 96", (150, 140), (200, 96)), "leg_2": spider_leg("M70 10L168 60 208 -6", (168, 60), (208, -6)),
    "leg_3": spider_leg("M70 -20L160 -20 182 -96", (160, -20), (182, -96)), "leg_4": spider_leg("M60 -50L124 -84 112 -152", (124, -84), (112, -152)),
    "abdomen": spider_abdomen(), "cog": solid(gear(0, 88, 31), GLOW, spots("0 88 8", INK), edge=4), "head": spider_head(), "eyes": spider_eyes(),
    "monocle": monocle(), "mouth": group(flat("M-24 -72Q-4 -78 16 -74C12 -102 -20 -100 -24 -72Z", INK), flat(oval(-4, -89, 9, 4), ROSE)),
    "bow": group(both(solid("M0 -122L44 -102Q54 -126 44 -148Z", "#D8459B", edge=6)), solid(oval(0, -123, 11), ROSE, edge=6)),
    "key": group(rod("M0 0L0 52", STEEL, 10), both(rod(oval(20, 64, 16), STEEL, 9))),
}
print_sheet(sprites("tarrowby", tarrowby) + sprites("tarrowby", {"body": t.body(), "wing": t.wing(), "flame": t.flame()}, 0.8)
            + sprites("spider", spider) + [sprite("spider_thread", flat("M-3 0L3 0 3 100 -3 100Z", PARCHMENT, 0.9), 1, (-6, 0, 6, 100))])
