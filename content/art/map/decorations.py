"""The twelve decorations, each on a pedestal trimmed in its rarity's colour."""

from pen import (
    BARK, BRASS, COPPER, CREAM, GLOW, GREEN, INK, IRON, LAMP, ORCHID, RED, ROSE, SKY, SLATE, STONE, SUN, WOOD, at, ball,
    box, crescent, dot, flat, gear, glow, line, mirrored, oval, planks, poly, print_sheet, rod, shape, sparkle, spikes,
    sprite, star
)
from scenery import crystals, flower, lantern, leaf, mushroom, porthole

FRAME = (-120, -208, 240, 240)
TRIMS = {"common": SLATE, "rare": SKY, "epic": ORCHID, "legendary": SUN}


def pedestal(trim):
    return [shape("M-78 -8V6C-78 34 78 34 78 6V-8Z", trim, depth=4, edge=5), ball(0, -8, 78, "#D8D2EE", ry=22, edge=5)]


def lamp_post():
    return [
        rod("M-18 -14V-150C-18 -196 36 -196 36 -160", IRON, 9), box(-34, -34, 32, 28, IRON, edge=5),
        lantern(36, -124, 1.1), leaf(-36, -8, -40, 0.5), flower(12, -14, 0.7)
    ]


def bench():
    cat = [
        rod("M30 -56Q58 -56 50 -34", IRON, 7, 4), ball(12, -68, 26, IRON, ry=17, edge=4),
        poly(IRON, -28, -78, -28, -100, -15, -90, -2, -100, 0, -76, edge=4), ball(-14, -74, 16, IRON, ry=13, edge=4),
        line("M-23 -75h5M-11 -75h5", LAMP, 3)
    ]
    return [
        mirrored(rod("M-52 -10V-124", BARK, 8)), box(-68, -124, 136, 20, WOOD, edge=5),
        box(-68, -96, 136, 20, WOOD, edge=5), box(-76, -54, 152, 18, WOOD, edge=5), cat
    ]


def toadstools():
    return [glow(0, -90, 90, ROSE, 0.4), mushroom(4, -12, 2.3), mushroom(-46, -4, 1.1, SUN), mushroom(48, -2, 0.9, SKY)]


def flower_barrow():
    blooms = [leaf(x, -76, turn, 0.9) for x, turn in ((-34, -36), (0, 0), (28, 34))] + [
        flower(-36, -102, 1.1), flower(30, -104, 1.1, SKY), flower(-2, -126, 1.3, CREAM)
    ]
    return [
        blooms, rod("M40 -66L88 -88M34 -40L42 -10", BARK, 7),
        shape("M-66 -88H58L42 -36H-48Z", WOOD, planks(-66, -88, 124, 52), edge=5), gear(-30, -30, 26, COPPER, 12)
    ]


def birdhouse():
    bird = [ball(58, -88, 15, SUN, edge=4), poly(RED, 70, -94, 84, -89, 70, -84, edge=3), dot(63, -92, 2.5, INK)]
    return [
        rod("M0 -12V-80M0 -70H66", BARK, 9), shape("M-36 -76V-136L0 -170L36 -136V-76Z", SKY, edge=5),
        rod("M-50 -126L0 -178L50 -126", RED, 13), porthole(0, -120, 16), bird, flower(-24, -14, 0.8)
    ]


def fountain():
    jets = mirrored(rod("M0 -140C-10 -186 -50 -170 -54 -62", GLOW, 7, 3))
    return [
        glow(0, -110, 90), shape("M-70 -56Q-64 -8 0 -8Q64 -8 70 -56Z", STONE, edge=5),
        ball(0, -56, 72, STONE, ry=17, edge=5), dot(0, -57, 60, SKY, ry=10), jets, box(-9, -112, 18, 58, STONE, edge=5),
        shape("M-34 -120Q0 -80 34 -120Z", STONE, depth=3, edge=5), star(0, -152, 27)
    ]


def telescope():
    tube = at(
        0, -112, box(-70, -9, 40, 18, IRON, edge=5), box(-40, -15, 70, 30, BRASS, edge=5),
        box(22, -22, 50, 44, SKY, edge=5), ball(74, 0, 8, GLOW, ry=24, edge=5), turn=-32
    )
    return [
        rod("M-42 -12L0 -100L42 -12M0 -100V-4", WOOD, 7), tube, ball(0, -102, 11, COPPER, edge=4),
        sparkle(92, -184, 14, LAMP)
    ]


def star_topiary():
    lights = [dot(x, y, 5, LAMP) for x, y in ((0, -168), (-38, -140), (36, -140), (-22, -100), (24, -100), (0, -130))]
    return [
        rod("M0 -50V-100", BARK, 9), shape(spikes(0, -128, 70, 5, 0.6), GREEN, lights),
        poly(SKY, -32, -48, 32, -48, 24, -6, -24, -6), box(-38, -58, 76, 16, CREAM, edge=5)
    ]


def crystal_tree():
    gems = [
        shape(spikes(x, y, r, 4, 0.72), c, depth=4, edge=4)
        for x, y, r, c in (
            (-62, -116, 25, ROSE), (62, -120, 25, GLOW), (-38, -160, 27, GLOW), (40, -162, 26, ROSE),
            (0, -172, 30, ORCHID)
        )
    ]
    return [
        glow(0, -120, 88, ORCHID),
        rod(
            "M0 -14Q10 -70 0 -150M2 -70Q-50 -74 -60 -110M4 -80Q50 -84 60 -114M0 -100L-36 -150M2 -104L38 -150", CREAM, 10
        ),
        gems, crystals(-32, -6, 0.5, ORCHID)
    ]


def carousel():
    stripes = [flat(f"M0 -182L{x} -100H{x + 26}Z", CREAM) for x in (-92, -38, 16, 70)]
    return [
        glow(0, -76, 76, LAMP), box(-10, -120, 20, 100, BRASS, edge=5), mirrored(rod("M-46 -120V-24", BRASS, 4, 3)),
        crescent(-46, -68, 22, LAMP, 4), star(46, -76, 24, GLOW), box(-70, -30, 140, 22, ORCHID, r=10, edge=5),
        [ball(x, -118, 14, ROSE, edge=4) for x in range(-65, 66, 26)],
        shape("M-84 -118Q-30 -138 0 -180Q30 -138 84 -118Z", ORCHID, stripes, depth=4, edge=5), star(0, -188, 14)
    ]


def moon_harp():
    strings = line("M-30 -160V-50M-12 -170V-40M6 -170V-38M24 -164V-42M42 -156V-52", GLOW, 3.5)
    return [
        glow(0, -104, 90), strings, box(-30, -32, 60, 24, ORCHID, edge=5),
        shape(
            "M20 -182C-90 -190 -100 -30 0 -24Q56 -24 72 -82Q40 -44 0 -52C-62 -64 -54 -160 20 -182Z", LAMP, depth=5,
            edge=5
        ),
        rod("M-6 -176Q30 -176 52 -152Q66 -120 62 -72", BRASS, 8, 4), star(56, -160, 17, ROSE)
    ]


def golden_lodger():
    side = [
        shape("M-40 -96Q-96 -130 -88 -84Q-82 -58 -48 -60Z", BRASS, depth=3, edge=5), leaf(-12, -146, -32, 0.72, SUN),
        ball(-28, -14, 19, BRASS, ry=10, edge=4)
    ]
    face = [
        mirrored(dot(-16, -126, 10, CREAM), dot(-15, -124, 5, INK), line("M-27 -130H-6", INK, 4)),
        shape(
            "M-34 -108Q0 -118 34 -108Q26 -70 0 -70Q-26 -70 -34 -108Z", "#FF9A4D",
            line("M-32 -104Q0 -92 32 -104", INK, 3.5), depth=3, edge=4
        )
    ]
    return [
        glow(0, -100, 106, SUN, 0.8), mirrored(side),
        shape(
            "M0 -156C44 -156 40 -110 54 -80C80 -20 30 -14 0 -14C-30 -14 -80 -20 -54 -80C-40 -110 -44 -156 0 -156Z", SUN,
            depth=12, edge=5
        ),
        face, star(0, -44, 16, CREAM, 3), sparkle(74, -160, 15), sparkle(-80, -146, 10)
    ]


DECORATIONS = {
    "common": (lamp_post, bench, toadstools, flower_barrow),
    "rare": (birdhouse, fountain, telescope, star_topiary),
    "epic": (crystal_tree, carousel, moon_harp),
    "legendary": (golden_lodger,),
}


def decoration(rarity, number, drawing):
    name = f"{rarity}_{number:02}"
    return sprite(name, FRAME, pedestal(TRIMS[rarity]), drawing(), scale=0.9, alias=f"{name}_icon item_icon_{name}")


print_sheet(
    (
        decoration(rarity, number, drawing) for rarity, drawings in DECORATIONS.items()
        for number, drawing in enumerate(drawings, 1)
    ),
    sprite(
        "empty_slot", (-90, -40, 180, 72), pedestal(STONE), line(oval(0, -8, 54, 12), STONE, 4),
        sparkle(0, -8, 12, STONE)
    ),
)
