"""The ten level buildings, each standing on the origin, and each again under gum."""

from gum import goo, gummed
from pen import (
    BARK, BRASS, COPPER, CREAM, GLOW, INK, IRON, LAMP, NIGHT, ORCHID, PLUM, RED, ROSE, SKY, STONE, SUN, TEAL, WHITE,
    WOOD, at, ball, box, bricks, crescent, dot, flat, gear, glow, inside, join, line, mirrored, planks, polar,
    print_sheet, rect, rivets, rod, shape, shingles, sparkle, sprite, square, star
)
from scenery import door, flower, ground_shadow, lantern, leaf, mushroom, pennant, porthole, sack, window

FRAME = (-165, -410, 330, 444)
PLASTER = "#F6E3C4"


def roof(d, colour):
    return shape(d, colour, shingles(-160, -400, 320, 340), depth=12)


def smoke(x, y):
    return [dot(x + dx, y + dy, r, CREAM, 0.55) for dx, dy, r in ((0, 0, 9), (10, -22, 13), (0, -52, 16))]


def sails():
    sail = [
        shape(
            "M4 -34L2 -128L46 -124L38 -34Z", CREAM, line("M0 -58H50M0 -80H50M0 -102H50M22 -30V-130", COPPER, 3),
            depth=2, edge=5
        ),
        rod("M0 0V-132", BARK, 8, 4)
    ]
    return [
        [at(0, 0, sail, turn=a) for a in (25, 115, 205, 295)], ball(0, 0, 19, BRASS, edge=5), star(0, 0, 11, CREAM, 0)
    ]


def mill():
    return [
        box(50, -84, 78, 84, WOOD, planks(50, -84, 78, 84, 16)), roof("M44 -126L142 -84L136 -70H44Z", TEAL),
        shape(
            "M-90 0Q-56 -120 -56 -236L64 -226Q56 -110 84 0Z", PLASTER, flat(rect(-100, -56, 200, 60), STONE),
            bricks(-100, -56, 200, 56), line("M-90 -124L90 -118", BARK, 9), depth=16
        ),
        roof("M-78 -228Q-40 -280 -8 -326Q10 -350 44 -338Q26 -330 30 -308Q50 -256 86 -214Q0 -208 -78 -228Z", RED),
        door(-8), window(26, -134, 28, 38), porthole(104, -44, 15), lantern(-62, -84, 0.7), sack(-112, 6, 0.55),
    ]


def teapot_inn():
    return [
        smoke(130, -226), rod("M-84 -164C-162 -190 -158 -70 -96 -62", BRASS, 16),
        shape("M80 -54Q140 -70 136 -150L152 -202H118Q104 -130 80 -134Z", "#7FC4F0"),
        shape(
            "M-72 0C-150 -80 -104 -206 0 -206C104 -206 150 -80 72 0Z", "#7FC4F0",
            line("M-120 -150Q0 -124 120 -150", CREAM, 20),
            [dot(x, -138 - x * x / 1100, 5, ROSE) for x in range(-84, 85, 28)], depth=18
        ),
        ball(0, -278, 17, BRASS), roof("M-84 -192Q-66 -268 0 -268Q66 -268 84 -192Q0 -176 -84 -192Z", ROSE),
        porthole(0, -224), door(0, colour=RED), window(-66, -60, 28, 40), window(64, -60, 28, 40),
    ]


def toadstool_bakery():
    spots = [
        dot(x, y, r, CREAM, ry=r * 0.72)
        for x, y, r in ((-84, -196, 24), (-24, -258, 26), (92, -186, 20), (52, -238, 16), (-130, -160, 14))
    ]
    return [
        smoke(84, -326), box(62, -300, 34, 80, STONE, bricks(62, -300, 34, 80, 26)), box(56, -310, 46, 16, STONE),
        shape("M-88 0Q-100 -80 -62 -160H62Q100 -80 88 0Z", PLASTER, dot(0, -150, 110, INK, 0.2, ry=34), depth=16),
        shape("M-148 -156C-140 -330 140 -330 148 -156Q0 -112 -148 -156Z", RED, spots, depth=16),
        window(6, -172, 36, 48), door(-28, colour=BARK), window(44, -48),
        lantern(-116, -126, 0.7), mushroom(116, 8, 0.95, SUN), mushroom(-112, 8, 0.7),
    ]


def weavers_house():
    beams = line("M-100 -112L-40 -196M100 -112L40 -196M-110 -116H110M-36 -112V-220M36 -112V-220", BARK, 8)
    return [
        box(-80, -110, 160, 110, STONE, bricks(-80, -110, 160, 110)),
        shape("M-100 -104V-200L0 -296L100 -200V-104Z", PLASTER, beams, depth=12),
        roof("M-134 -178Q-60 -240 0 -336Q60 -240 134 -178L108 -160Q44 -212 0 -274Q-44 -212 -108 -160Z", PLUM),
        window(0, -140, 40, 58), door(-32, colour=ROSE), window(40, -40), crescent(2, -358, 24, LAMP),
        rod("M102 -46L140 -84M122 -46L108 -92", CREAM, 4, 3),
        ball(
            116, -24, 32, GLOW,
            line("M88 -36Q116 -40 140 -12M86 -20Q110 -22 128 4M104 -54Q130 -50 146 -28", INK, 3, 0.4)
        ),
    ]


def glasshouse():
    plants = [
        glow(0, -90, 130, LAMP, 0.8),
        [
            leaf(x, -30, turn, size)
            for x, turn, size in ((-96, -14, 1.1), (-70, 22, 1), (92, 14, 1.1), (0, -16, 2.6), (0, 20, 2.3))
        ],
        flower(-4, -216, 1.3), flower(96, -104, 0.9, SUN)
    ]
    wings, dome = rect(-138, -146, 276, 146, 50), "M-76 0V-170C-90 -250 -20 -270 0 -300C20 -270 90 -250 76 -170V0Z"
    return [
        shape(wings, "#8FE3DA", plants, line("M-106 0V-150M106 0V-150M-140 -90H140", CREAM, 5)),
        shape(
            dome, "#A8F0E6", plants,
            line("M-76 -166H76M-76 -106H76M-28 0V-170Q-32 -250 0 -300Q32 -250 28 -170V0", CREAM, 5),
            line(dome, CREAM, 16)
        ),
        box(-144, -40, 288, 40, "#C9586B", bricks(-144, -40, 288, 40)), door(0, h=86), rod("M0 -298V-320", BRASS, 5, 4),
        star(0, -334, 20),
    ]


def observatory():
    scope = at(
        14, -214, box(0, -17, 80, 34, COPPER), box(70, -23, 62, 46, BRASS), ball(134, 0, 10, GLOW, ry=26, edge=5),
        turn=-42
    )
    return [
        shape("M-108 0L-96 -150H96L108 0Z", STONE, bricks(-110, -150, 220, 150, 44), depth=16),
        shape(
            "M-102 -156C-102 -310 102 -310 102 -156Z", "#4670D6",
            flat("M6 -156Q8 -230 -6 -280H30Q62 -230 58 -156Z", NIGHT), star(-52, -200, 14, LAMP, 0),
            star(-30, -240, 9, LAMP, 0), depth=14
        ),
        scope,
        box(-116, -168, 232, 26, BRASS, r=12), rivets(-155, *range(-96, 97, 48)), door(0, h=84, colour=PLUM),
        porthole(-62, -92), porthole(62, -92), sparkle(136, -348, 16, LAMP),
    ]


def lighthouse():
    stripes = line("M-90 -56L90 -96M-90 -146L90 -186", RED, 44)
    return [
        inside("M0 -284L-164 -330V-244ZM0 -284L164 -330V-244Z", glow(0, -284, 164, LAMP, 1)), glow(0, -284, 110, LAMP),
        box(30, -76, 98, 76, PLASTER), roof("M20 -122H112L142 -68H20Z", SKY), window(96, -22, 24, 34),
        shape("M-76 0L-44 -244H44L76 0Z", CREAM, stripes, depth=14),
        box(-36, -314, 72, 66, LAMP), star(0, -283, 22, WHITE, 0),
        roof("M-54 -312Q-20 -330 0 -368Q20 -330 54 -312Z", RED), ball(0, -372, 9, BRASS, edge=4),
        box(-64, -256, 128, 20, IRON), porthole(0, -176, 16), door(0, colour=SKY), ball(-92, -10, 28, STONE, ry=20),
    ]


def clock_tower():
    face = [
        glow(0, -216, 90, LAMP, 0.5), ball(0, -216, 50, BRASS), dot(0, -216, 39, CREAM),
        [dot(x, y - 216, 3, INK) for x, y in (polar(32, a) for a in range(0, 360, 30))],
        line("M-14 -236L0 -216L24 -226", INK, 6)
    ]
    return [
        gear(-80, -128, 54), gear(84, -176, 38, COPPER), box(20, -96, 112, 96, PLASTER),
        roof("M30 -140H112L146 -88H30Z", TEAL), window(96, -30, 28, 40),
        box(-62, -170, 124, 170, "#D9795A", bricks(-62, -170, 124, 170)), box(-74, -278, 148, 124, PLASTER),
        box(-82, -164, 164, 16, BARK), face,
        roof("M-96 -272Q-34 -300 0 -366Q34 -300 96 -272Z", TEAL), pennant(0, -360), door(0, colour=BARK),
        porthole(0, -114, 16),
    ]


def bell_pagoda():
    def eaves(y, w):
        return [
            roof(
                f"M{-w} {y - 20}Q{-w * 0.5} {y - 14} {-w * 0.36} {y - 58}H{w * 0.36}Q{w * 0.5} {y - 14} {w} {y - 20}Q{w * 0.9} {y + 4} {w * 0.6} {y + 4}H{-w * 0.6}Q{-w * 0.9} {y + 4} {-w} {y - 20}Z",
                "#6D5BE0"
            )
        ]

    bell = [
        glow(0, -190, 50, SUN), ball(0, -166, 7, COPPER, edge=4),
        shape("M-28 -168Q-18 -182 -18 -198C-18 -224 18 -224 18 -198Q18 -182 28 -168Z", SUN, depth=5, edge=5)
    ]
    return [
        box(-88, -110, 176, 110, PLASTER), mirrored(box(-96, -110, 18, 110, RED), window(-52, -40, 24, 38)),
        door(0, colour=RED), flat(rect(-50, -230, 100, 90), NIGHT), bell, mirrored(box(-60, -230, 16, 90, RED)),
        eaves(-100, 150), box(-32, -312, 64, 44, RED), eaves(-228, 118), porthole(0, -268, 14),
        roof("M-72 -316Q-20 -320 0 -362Q20 -320 72 -316Q56 -298 0 -298Q-56 -298 -72 -316Z", "#6D5BE0"),
        ball(0, -370, 11, BRASS, edge=5), mirrored(lantern(-128, -70, 0.6, ROSE)),
    ]


def moon_palace():
    def onion(x, y, size, colour):
        return at(
            x, y,
            shape(
                "M-34 0C-74 -48 -14 -66 0 -102C14 -66 74 -48 34 0Z", colour,
                line("M-12 0Q-30 -44 0 -100Q30 -44 12 0", INK, 3, 0.3)
            ),
            box(-40, -6, 80, 14, BRASS, edge=5), scale=size
        )

    marble = "#ECE6FF"
    tower = [
        box(-136, -170, 56, 170, marble), onion(-108, -170, 0.85, ORCHID), window(-108, -104, 22, 36),
        window(-108, -40, 22, 36), star(-108, -268, 14)
    ]
    return [
        glow(0, -330, 80, LAMP), box(-90, -122, 180, 122, STONE, bricks(-90, -122, 180, 122)), mirrored(tower),
        box(-50, -226, 100, 226, marble), onion(0, -226, 1.25, SUN), crescent(2, -372, 28, LAMP),
        window(0, -148, 38, 56), box(-58, -126, 116, 14, BRASS, edge=5), door(0, w=62, h=96, colour=PLUM),
        star(0, -66, 13, LAMP, 3),
    ]


# Each building, and the dollop of gum on its roof: x, y and width.
BUILDINGS = (
    (mill, 4, -290, 104), (teapot_inn, 0, -236, 150), (toadstool_bakery, -10, -244, 200), (weavers_house, 0, -286, 120),
    (glasshouse, 0, -254, 130),
    (observatory, -14, -238, 160), (lighthouse, 0, -328, 104), (clock_tower, 0, -314, 110), (bell_pagoda, 0, -322, 116),
    (moon_palace, 0, -296, 120),
)


def looks(number, building, x, y, width):
    drawing = join(ground_shadow(146), building())
    return [
        sprite(f"map_building_{number}", FRAME, drawing, scale=0.8),
        sprite(
            f"map_building_{number}_gum", FRAME, gummed(drawing, 146, goo(x, y, width, 70, (22, 52, 12))), scale=0.5
        ),
    ]


print_sheet(
    (looks(number, *entry) for number, entry in enumerate(BUILDINGS, 1)),
    sprite("map_mill_sails", square(284), sails(), scale=0.9)
)
