"""The pedlar under his balloon, and Wick, the lantern moth who keeps the bonus burning."""

from _pen import *


def balloon():
    def patch(x, y, turn, colour):
        stitches = line("M-7 19L-7 9M7 19L7 9M-7 -19L-7 -9M7 -19L7 -9", INK, 3)
        return group(flat(box(-17, -14, 17, 14, 3), colour), line(box(-17, -14, 17, 14, 3), INK, 4), stitches, at=(x, y), turn=turn)
    gores = flat(oval(0, 110, 66, 104), PARCHMENT), flat(oval(0, 110, 26, 104), WARN)
    return group(solid("M-30 26C-60 52 -106 80 -102 128 -96 222 96 222 102 128 106 80 60 52 30 26Z", WARN, *gores,
                       patch(52, 140, 14, SKY), patch(-50, 96, -20, GO)), solid(box(-36, 14, 36, 32), BRASS, edge=6))


def pedlar():
    """A mole in a travelling hat."""
    return group(
        both(rod("M30 18L62 -120", "#E9CFA8", 3, 3)), solid(oval(0, -118, 42, 34), "#3E8FA8", edge=7),
        solid(oval(0, -68, 45, 38), "#8E7BA0", flat(oval(-8, -84, 27, 19), "#F3DCCB"), edge=7),
        spots("-22 -61 5.5, 12 -61 5.5", INK), spots("-24 -59 2, 10 -59 2", WHITE), line("M-18 -88Q-6 -98 6 -86", INK, 4),
        solid(oval(-10, -76, 11, 8), ROSE, edge=4), rod("M-32 -106Q0 -118 32 -106", SUN, 9, 4),
        solid("M-28 -40L-22 -8Q2 0 26 -10L30 -42Z", "#3F9A5C", line("M-34 -33L36 -35", WARN, 8), edge=6),
        solid(blob("-58 -44 0 -36 58 -48 40 -53 0 -49 -40 -51"), "#3F9A5C", edge=6))


def basket():
    weave = "M-70 -152L70 -152M-70 -172L70 -172M-34 -130L-30 -196M0 -130L0 -196M34 -130L30 -196"
    return group(solid("M-62 -130L62 -130 54 -184Q52 -194 40 -194L-40 -194Q-52 -194 -54 -184Z", "#D99A52", line(weave, "#9A5F3A", 4), edge=7),
                 solid(box(-70, -138, 70, -118, 9), WOOD, edge=6), line("M64 -136L72 -152", INK, 4),
                 solid(blob("72 -148 88 -170 76 -186 58 -172"), "#E9CFA8", edge=5))


def bottle():
    flask = "M-8 30L-8 18C-40 6 -30 -34 0 -34 30 -34 40 6 8 18L8 30Z"
    return group(halo(0, -4, 58, GLOW), solid(box(-8, 26, 8, 42, 3), WOOD, edge=5),
                 solid(flask, "#D8FBFF", flat(box(-40, -40, 40, 4), GLOW), flat(star(0, -13, 13), WHITE), edge=6), at=(-92, -78), turn=12)


def wick_lamp(lit):
    glass = "M-44 44C-74 10 -68 -50 -42 -70L42 -70C68 -50 74 10 44 44Z"
    face = (both(flat(oval(22, -8, 8, 11), INK)), spots("-25 -4 3.4, 19 -4 3.4", WHITE), flat("M-12 -26L12 -26C10 -46 -10 -46 -12 -26Z", INK)) if lit else (
        both(line("M12 -12Q22 -22 32 -12", INK, 5)), flat(oval(0, -36, 5, 6), INK))
    return group(solid(glass, "#FFE066" if lit else "#8D94C8", halo(0, -14, 52, WHITE, 0.9 if lit else 0.15),
                       both(flat(oval(38, -28, 10, 6), ROSE, 0.7)), edge=7), *face)


def wick_frame():
    return group(both(rod("M16 62Q22 94 46 96", BRASS, 4, 4), solid(oval(50, 96, 9), ROSE, edge=5), solid(oval(24, -92, 12, 8), COPPER, edge=5)),
                 solid("M-48 44C-40 84 40 84 48 44Z", BRASS, edge=7), solid(fluffy(oval(0, 40, 50, 8), 12), PARCHMENT, edge=6),
                 solid(box(-50, -86, 50, -66, 8), BRASS, edge=7))


def wick_wing():
    return group(solid(blob("44 -10 82 -20 90 -50 64 -56 44 -36"), ORCHID, edge=6),
                 solid(blob("40 10 66 48 100 52 104 16 76 -12 46 -12"), "#E39BFA", spots("83 26 11", PARCHMENT), spots("83 26 6", PLUM), edge=6))


print_sheet(
    sprites("pedlar", {"balloon": balloon(), "body": pedlar(), "basket": basket(), "bottle": bottle(),
                       "arm": group(rod("M-34 -114L-72 -108", "#3E8FA8", 13, 5), solid(oval(-80, -106, 11), "#FFB9C9", edge=5))}, 1.2)
    + sprites("wick", {"dark": wick_lamp(False), "lit": wick_lamp(True), "frame": wick_frame(), "wing": wick_wing(),
                       "snore": rod("M-9 9L9 9 -9 -9 9 -9", WHITE, 5, 4)}, 1.2, atlas="common")
    + [sprite("character_glow", halo(0, 0, 128, "#FFE9A0", 0.95), 0.6)])
