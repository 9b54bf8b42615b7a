"""The three backdrop sets of the floor, and their shelves. Walls repeat every 600 pixels upward."""

from pen import (
    BARK, BRASS, COPPER, CREAM, GLOW, GREEN, INK, LAMP, NIGHT, ORCHID, ROSE, SKY, SUN, TEAL, WOOD, arch, at, ball, box,
    bricks, crescent, dot, fade, flat, gear, glow, inside, join, line, mirrored, mix, oval, polar, poly, print_sheet,
    rect, rivets, rod, shape, sparkle, sprite, washed
)
from scenery import barrel, crystals, flower, lantern, leaf, mushroom, sack, starfield

WALL = rect(-640, -640, 1280, 680)
GROUND = "M-640 10Q0 -70 640 10V540H-640Z"


def dimmed(tint, strength, *parts):
    """Sinks a drawing into the background by laying a two-tone copy over it."""
    drawing = join(parts)
    return drawing + at(0, 0, washed(NIGHT, tint, drawing), opacity=strength)


def repeated(*parts):
    """Draws the neighbouring tiles too, so that whatever crosses the seam joins up."""
    return [at(0, y, parts) for y in (-600, 600, 0)]


def sky(seed, *colours):
    planet = [
        ball(0, 0, 70, ROSE, line("M-80 -20Q0 0 80 -20M-80 22Q0 42 80 22", CREAM, 12, 0.3), edge=0),
        line("M-66 -14C-190 30 -60 62 20 34C120 6 160 -44 62 -34", LAMP, 9, 0.8)
    ]
    return [
        fade(rect(-600, -1300, 1200, 2600), *colours), glow(-380, 200, 520, ORCHID, 0.22),
        glow(420, -420, 560, SKY, 0.2), starfield(seed, -600, -1300, 1200, 2600, 230),
        at(370, -520, planet, opacity=0.55), glow(10, -810, 190, LAMP, 0.25),
        at(10, -810, crescent(0, 0, 66, LAMP, 0), opacity=0.65),
    ]


def mill_wall():
    openings = arch(-380, -150, 220, 340) + arch(380, -150, 220, 340) + oval(0, -320, 130)
    stones = [
        flat(rect(x, y, 100, 50), "#6A58A8", 0.25)
        for x, y in ((-200, -100), (50, -150), (100, -550), (-500, -100), (350, -50), (-150, -550), (400, -550))
    ]
    frames = [
        rod(arch(-380, -150, 220, 340), BARK, 16), rod("M-380 -150V-490M-490 -330H-270", BARK, 8),
        box(-506, -156, 252, 22, BARK), box(-600, -640, 62, 680, BARK), rod("M-560 -470L-450 -590", BARK, 28)
    ]
    timber = [
        mirrored(frames), rod(oval(0, -320, 130), BARK, 16), box(-640, -24, 1280, 48, BARK),
        rivets(0, -568, -300, 300, 568)
    ]
    return [
        inside(WALL + openings, flat(WALL, "#30255E"), stones, bricks(-600, -600, 1200, 600, 100, 0.4)),
        dimmed("#66508F", 0.62, repeated(timber))
    ]


def glasshouse_wall():
    ribs = [rod(arch(x, 0, 300, 560), TEAL, 12) for x in (-450, -150)] + [
        rod("M-600 -300H0M-450 0V-300L-540 -520M-450 -300L-360 -520M-150 0V-560", TEAL, 5, 3),
        rod(oval(-300, -540, 34), TEAL, 6)
    ]
    vine = [
        rod("M-520 0C-440 -150 -600 -450 -520 -600", GREEN, 8),
        [
            leaf(x, y, turn, 1.2)
            for x, y, turn in ((-502, -60, 60), (-502, -170, -56), (-520, -300, 64), (-538, -420, -50), (-536, -520, 56))
        ],
        flower(-514, -250, 1.6)
    ]
    panes = [
        flat(WALL, "#14505A", 0.42),
        line("M-420 -90L-330 -240M-380 -80L-326 -170M340 -340L420 -480M100 -80L200 -240", GLOW, 12, 0.07)
    ]
    return [
        panes,
        dimmed(
            "#2F7480", 0.75,
            repeated(mirrored(ribs), box(-640, -14, 1280, 28, TEAL), vine, at(0, -200, vine, flip=True))
        )
    ]


def clockworks_wall():
    cliff = "M-640 60H-470L-470 0L-500 -90L-450 -200L-490 -330L-440 -440L-500 -520L-470 -600V-660H-640Z"
    side = [
        crystals(-470, -190, 1.3, ORCHID), flat(cliff, "#6B4A8F"),
        line(
            "M-470 0L-500 -90L-450 -200L-490 -330L-440 -440L-500 -520L-470 -600M-500 -90L-580 -130M-490 -330L-570 -310",
            INK, 7
        ),
        at(-476, -400, crystals(0, 0, 1.1, ROSE), turn=50)
    ]
    works = [
        line("M-290 0V-600M290 0V-600", COPPER, 10), gear(-360, -400, 150, COPPER, 14), gear(-190, -240, 104, BRASS),
        gear(330, -170, 170, COPPER, 16), gear(150, -390, 130, BRASS, 12)
    ]
    return [
        flat(WALL, "#2C1440", 0.35), dimmed("#55306B", 0.88, works),
        dimmed("#7A4590", 0.6, repeated(side, at(0, -260, side, flip=True)))
    ]


def ground(colour, rug, *pattern):
    carpet = [
        ball(0, 150, 330, rug, ry=92), line(oval(0, 150, 292, 72), BRASS, 6, 0.6),
        [sparkle(x, 150 + y / 4, 11, LAMP, 0.6) for x, y in (polar(311, a) for a in range(0, 360, 20))]
    ]
    return [
        inside(GROUND, fade(GROUND, colour, mix(colour, NIGHT, 0.75)), pattern, glow(0, 90, 460, LAMP, 0.16)),
        line(GROUND, INK, 8), dimmed("#8A6FB8", 0.3, carpet)
    ]


def mill_ground():
    boards = join(f"M{x} -40L{x * 2.1} 540" for x in range(-600, 601, 75))
    return ground(
        "#6B4452", "#8E3560", line(boards + "M-300 60H-210M330 300H450M-520 330H-400M440 80H530", INK, 4, 0.4)
    )


def glasshouse_ground():
    tufts = [
        line(f"M{x - 14} {y}l-8 -20M{x} {y}v-28M{x + 14} {y}l8 -20", "#4FA88A", 6, 0.5)
        for x, y in ((-480, 220), (430, 250), (-360, 330), (250, 340), (520, 150), (-60, 330), (-400, 70))
    ]
    return ground("#27646A", "#4D5A94", tufts)


def clockworks_ground():
    return ground("#573A7C", "#2A4C8C", bricks(-640, -40, 1280, 580, 150, 0.35))


def mill_props():
    return [
        barrel(450, 50, 1.5), barrel(-520, 40, 1.2), sack(345, 76, 1.05), sack(500, 130, 0.9), lantern(446, -142, 1.3)
    ]


def glasshouse_props():
    fern = [
        [leaf(0, -80, turn, 1.9) for turn in (-62, 62, -32, 32, 0)], poly(COPPER, -50, -76, 50, -76, 36, 0, -36, 0),
        box(-58, -92, 116, 26, COPPER)
    ]
    return [
        at(440, 50, fern, flower(-30, -170, 1.5), flower(44, -140, 1.2, SUN)), at(-520, 40, fern, scale=0.75),
        mushroom(335, 84, 1.5, ORCHID), mushroom(500, 130, 1.2, SKY)
    ]


def clockworks_props():
    return [
        gear(470, -30, 100, COPPER), crystals(390, 70, 2.1, ORCHID), crystals(505, 130, 1.2),
        crystals(-510, 50, 1.5, ROSE)
    ]


def shelf(top, trim, *extras):
    bracket = [shape("M-120 20H-62Q-66 70 -120 92Z", trim, dot(-102, 46, 8, INK), depth=4)]
    return [
        mirrored(bracket), box(-146, -2, 292, 30, top, r=9), mirrored(box(-150, -5, 26, 36, trim), rivets(13, -137)),
        extras
    ]


SETS = {
    "01": (
        (NIGHT, "#27307A", "#5A3F9A"), mill_wall, mill_ground, mill_props,
        shelf(WOOD, BRASS, line("M-100 12H-20M10 16H90", INK, 2.5, 0.3))
    ),
    "02": (
        ("#0F1C3C", "#143A58", "#246070"), glasshouse_wall, glasshouse_ground, glasshouse_props,
        shelf(
            "#D8D2EE", TEAL, [leaf(x, 20, turn, 0.5) for x, turn in ((-20, -130), (20, 130), (0, 180))],
            flower(0, 20, 0.8)
        )
    ),
    "03": (
        ("#1A1036", "#38195A", "#6B2C6A"), clockworks_wall, clockworks_ground, clockworks_props,
        shelf("#7E77B8", COPPER, gear(0, 24, 26, BRASS, 8))
    ),
}


def backdrop(name, colours, wall, floor, props, ledge):
    return [
        sprite(f"background_{name}", (-600, -1300, 1200, 2600), sky(name, *colours), scale=0.22),
        sprite(f"background_tile_{name}", (-600, -600, 1200, 600), wall(), scale=0.5, repeat=1),
        sprite(f"background_floor_{name}", (-600, -50, 1200, 560), floor(), scale=0.38),
        sprite(f"background_props_{name}", (-600, -240, 1200, 390), dimmed("#8E78C0", 0.4, props()), scale=0.45),
        sprite(f"generator_floor_{name}", (-160, -12, 320, 112), ledge),
    ]


print_sheet(backdrop(name, *parts) for name, parts in SETS.items())
