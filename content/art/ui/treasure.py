"""Currencies and the things that hold them, each within 100 of the origin."""

from pen import *

CRESCENT = "M18-78A80 80 0 1 0 78 22A58 58 0 0 1 18-78Z"


def star(tone=GLOW):
    return at(0, 7, 1, solid(spikes(5, 102, 52, 0.22), tone, outline=10), at(-1, -2, 1, flat(spikes(5, 48, 25), tone.light)),
              twinkle(-2, -3, 22))


def gem(tone=ROSE):
    shape = "M-48-68H48L88-18L0 84L-88-18Z"
    facets = (flat("M-48-68L-36-18H-88Z", "#fff") + flat("M-48-68H48L36-18H-36Z", tone.light)
              + flat("M88-18L0 84L36-18Z", tone.dark) + faded(0.5, flat("M-88-18H-36L0 84Z", tone.light)))
    return (flat(shape, tone.base) + facets + at(0, 11, 0.27, flat(CRESCENT, "#fff")) + line(shape, INK, 10)
            + twinkle(46, -46, 15))


def coin(tone=BRASS):
    stamp = cog(6, 43, 30) + oval(0, 0, 13)
    return (solid(oval(0, 0, 84), tone, outline=10) + flat(oval(0, 0, 59), tone.dark)
            + inside(oval(0, 0, 59), flat(oval(4, 6, 59), "#E59B35")) + at(2, 5, 1, flat(stamp, "#A65A2A")) + flat(stamp, tone.light)
            + gloss("M-64-30Q-54-54-30-64", 6))


def coin_stack(count):
    """Coins lying flat, piled upwards from the origin."""
    edge = "M-50-18V0C-50 26 50 26 50 0V-18Z"
    lying = flat(edge, BRASS.dark, 6) + flat(oval(0, -18, 50, 19), BRASS.base, 6) + line(oval(0, -18, 29, 8), BRASS.light, 5)
    return "".join(at((0, 4, -3)[i % 3], -i * 21, 1, lying) for i in range(count))


def heap(piece, rows, size=0.34):
    """A pyramid of pieces whose lowest row is centred on the origin."""
    step = size * 128
    places = [(row, column) for row in reversed(range(len(rows))) for column in range(rows[row])]
    return "".join(at((column - (rows[row] - 1) / 2) * step, -row * step * 0.66 + column % 2 * 4, size, piece,
                      turn=(row * 37 + column * 53) % 60 - 30) for row, column in places)


def card(tone):
    cap = flat("M-34 2C-34-46 34-46 34 2Z", "#fff") + flat(box(-11, -6, 22, 42, 9), "#fff") + flat(oval(-8, -20, 7) + oval(15, -11, 5) + oval(-21, -7, 4), tone.base)
    return solid(box(-54, -74, 108, 148, 16), PAPER, flat(box(-41, -61, 82, 120, 8), tone.base), cap, outline=9, depth=0.5)


def cards():
    return at(-26, 0, 0.95, card(ORCHID), turn=-16) + at(24, 6, 1, card(SKY), turn=11)


def open_chest(tone, piece):
    bands = flat("M-66 0h20V90h-20ZM46 0h20V90H46Z", BRASS.base, 5)
    return (solid("M-80 16L-88-52Q-86-80-56-80H56Q86-80 88-52L80 16Z", tone, flat(box(-70, -62, 140, 90, 14), tone.dark, 5), outline=6)
            + halo(0, -20, 80, "#FFF3D9") + at(0, 6, 1, heap(piece, (4, 3, 2), 0.3))
            + solid("M-82 22H82L76 74Q75 84 64 84H-64Q-75 84-76 74Z", tone, bands, outline=6)
            + solid(box(-88, 14, 176, 18, 8), BRASS, depth=0.4, outline=6)
            + solid(box(-16, 18, 32, 38, 12), BRASS, line("M0 32V42", INK, 7), depth=0.4, outline=6))


def sack(tone, piece):
    return (solid("M-42-26C-104 30-90 86-40 86H40C90 86 104 30 42-26Z", tone, outline=7)
            + at(0, -48, 1, heap(piece, (3, 2), 0.28))
            + solid("M-40-18L-64-46Q-44-54-30-42Q-14-50 0-40Q14-50 30-42Q44-54 64-46L40-18Z", tone, depth=0.5, outline=7)
            + tube("M-42-17Q0-6 42-17M30-14q16 8 18 26", BRASS, 8, 5) + at(-4, 38, 0.34, piece))


def cauldron(piece):
    return (tube("M-46 66l-10 16M46 66l10 16", DUSK, 14, 6) + halo(0, -30, 70, "#FFF3D9")
            + solid("M-66-4C-104 50-56 82 0 82C56 82 104 50 66-4Z", COPPER, at(0, 42, 0.26, flat(CRESCENT, BRASS.light)), outline=7)
            + at(0, -18, 1, heap(piece, (4, 3, 2), 0.28)) + solid(box(-82, -12, 164, 24, 12), BRASS, depth=0.5, outline=7))


def cart(piece):
    wheel = solid(oval(0, 0, 21), DUSK, outline=6, depth=0.4) + flat(oval(0, 0, 8), BRASS.base, 4)
    return (halo(0, -30, 72, "#FFF3D9") + at(0, -8, 1, heap(piece, (5, 4, 3, 2), 0.26))
            + solid("M-86 6H86L70 68H-70Z", WOOD, line("M-84 38H84M-30 6V68M30 6V68", WOOD.dark, 4), outline=6)
            + solid(box(-94, -2, 188, 18, 8), SLATE, depth=0.4, outline=6) + at(-46, 72, 1, wheel) + at(46, 72, 1, wheel))


def gift(tone=ROSE, ribbon=SUN):
    band = flat("M-15-50h30V90h-30Z", ribbon.base, 6)
    loop = solid("M0-42C-16-100-78-88-58-54Q-46-38 0-42Z", ribbon, depth=0.6)
    return (solid(box(-68, -8, 136, 94, 12), tone, band) + loop + at(0, 0, 1, loop, flip=True)
            + solid(box(-80, -42, 160, 44, 12), tone, band, depth=0.7) + solid(oval(0, -48, 15, 13), ribbon, depth=0.4, outline=7))


def bottle(*contents):
    glass = "M-22-62V-38C-92-12-84 88-14 88H14C84 88 92-12 22-38V-62Z"
    return (solid(box(-18, -92, 36, 30, 7), WOOD, depth=0.5, outline=7) + solid(glass, GLASS, *contents, depth=0.6)
            + gloss("M-52 18Q-48-8-28-20") + solid(box(-32, -70, 64, 19, 9), BRASS, depth=0.4, outline=7))


def potion(tone):
    bubbles = flat(oval(18, 44, 8) + oval(-14, 58, 5) + oval(34, 24, 4), tone.light)
    return bottle(solid("M-90 10Q-40-8 0 8T90 4V84H-90Z", tone, bubbles, outline=0))


def hourglass(tone):
    glass = "M-46-66C-50-20-12-14-12 0C-12 14-50 20-46 66H46C50 20 12 14 12 0C12-14 50-20 46-66Z"
    sand = flat("M-60-40H60L4 2V34L60 60V70H-60V60L-4 34V2Z", tone.base) + flat("M10-40H60L4 2ZM4 34L60 60V70H20Z", tone.dark)
    return (tube("M-58-66V66M58-66V66", WOOD, 7, 5) + solid(glass, GLASS, sand, gloss("M-32-54Q-30-36-20-27", 5), outline=7, depth=0.4)
            + solid(box(-72, -88, 144, 25, 11), BRASS, depth=0.5) + solid(box(-72, 63, 144, 25, 11), BRASS, depth=0.5))
