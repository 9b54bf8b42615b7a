"""The glimmets: one shape a machine, ten ranks each, and the three skill drops."""

from pen import (
    CREAM, GLOW, INK, LAMP, ORCHID, RED, ROSE, SKY, SLATE, SUN, WHITE, at, dot, flat, glow, join, line, outline, oval,
    polar, print_sheet, shape, sparkle, spikes, sprite, square
)

WHEEL = (GLOW, "#7BE87A", SKY, ROSE, "#FF9A4D", ORCHID, "#FFDD66", "#A5A0FF")
PEARL = "#EAF4FF"


def petals():
    curves = (
        "C{} {} {} {} {} {}".format(
            *polar(68, a + 2), *polar(68, a + 58), *polar(33, a + 60)
        ) for a in range(0, 360, 60)
    )
    return "M0 -33" + join(curves) + "Z"


# Name: outline, where the jewel sits, first colour, and the marks that belong to the shape.
SHAPES = {
    "Donut": (oval(0, 0, 50) + oval(0, 0, 17), (0, 33), 0, ""),
    "Star": (spikes(0, 3, 57, 5, 0.6), (0, 4), 6, ""),
    "Crescent": ("M14 -49A50 50 0 1 0 49 14A33 33 0 1 1 14 -49Z", (-20, 20), 7, ""),
    "Comet": (
        "M-38 -16Q-14 -44 22 -52L16 -34L50 -48L36 -14L52 -20Q44 18 14 40A37 37 0 0 1 -38 -16Z", (-12, 13), 4,
        oval(-12, 13, 24)
    ),
    "Rosette": (petals(), (0, 0), 3, oval(0, 0, 18)),
    "Dew": ("M0 -56C14 -34 44 -16 44 12C44 64 -44 64 -44 12C-44 -16 -14 -34 0 -56Z", (0, 16), 2, ""),
    "Prism": (
        outline(polar(54, a) for a in range(0, 360, 60)), (0, 0), 5,
        "M0 -30L26 15H-26ZM0 -30V-54M26 15L46 27M-26 15L-46 27"
    ),
    "Bell": (
        "M0 -52C30 -52 36 -28 37 -4Q38 14 50 26V36H15C15 58 -15 58 -15 36H-50V26Q-38 14 -37 -4C-36 -28 -30 -52 0 -52Z",
        (0, -8), 1, "M-46 23H46"
    ),
}


def glimmet(kind, rank):
    """Ranks gain speckles, stripes, a jewel, a gold rim and at last rays."""
    d, (x, y), first, marks = SHAPES[kind]
    # Each shape starts elsewhere on the wheel, so machines of one rank still fill the bottle with mixed colours.
    colour = {9: PEARL, 10: SUN}.get(rank, WHEEL[(first + rank - 1) % len(WHEEL)])
    pattern = [glow(x, y, 44, WHITE, 0.5), line(marks, WHITE, 5, 0.65) if marks else ""]
    if rank in (2, 3, 6, 9):
        pattern += [dot(*polar(30 + a % 3 * 3, a), 4.5, WHITE, 0.85) for a in range(10, 360, 46)]
    if rank in (3, 4, 7, 10):
        pattern += [line("M-60 10L10 -60M-44 44L44 -44M-10 60L60 -10", WHITE, 10, 0.35)]
    if rank >= 6:
        pattern += [line(d, INK, 22, 0.35), line(d, CREAM if rank == 10 else SUN, 18)]
    return [
        glow(0, 0, 72, colour, 0.5 + rank * 0.04),
        flat(spikes(0, 0, 71, 12, 0.7) + oval(0, 0, 44), LAMP, 0.9) if rank >= 9 else "",
        shape(d, colour, pattern, depth=8, edge=8),
        shape(spikes(x, y, 17, 4, 0.7), (WHITE, RED, GLOW)[rank % 3], depth=2, edge=4) if rank >= 5 else "",
        sparkle(-24, -26, 10 + rank * 0.7),
        sparkle(36, 34, 16) if rank >= 8 else "",
    ]


def skill_drop(colour):
    bolt = shape("M10 -38L-24 6H-4L-10 38L24 -8H4Z", CREAM, depth=2, edge=5)
    return [glow(0, 0, 72, colour, 1), shape(spikes(0, 0, 57, 10, 0.8), colour, depth=8, edge=8), bolt]


def drop(name, drawing):
    """Pieces are shown at scale 0.4, which 40 pixels a unit makes up for."""
    return sprite(name, square(80), at(0, 0, drawing, scale=0.55), ppu=40)


print_sheet(
    (drop(f"{kind}_{rank}", glimmet(kind, rank)) for kind in SHAPES for rank in range(1, 11)),
    (
        drop(f"Speedup_{rarity}Drop", skill_drop(colour))
        for rarity, colour in (("Common", SLATE), ("Rare", SKY), ("Epic", ORCHID))
    ),
)
