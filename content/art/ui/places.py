"""The mill and the places round it, each within 100 of the origin."""

from pen import *


def sails(outline=5):
    lattice = line("M19-90V-20M0-68H34M0-46H34", PAPER.dark, outline * 0.6)
    sail = solid("M3-24L2-88L33-85L26-28Z", PAPER, lattice, outline=outline, depth=0.25) + tube("M0 0V-92", WOOD, 4.5, outline * 0.7)
    return "".join(at(0, 0, 1, sail, turn=i * 90) for i in range(4)) + solid(cog(8, 15, 11), BRASS, outline=outline * 0.8, depth=0.2)


def mill_icon():
    return (solid("M-34-22H34L54 88H-54Z", PAPER, flat("M-16 90V62C-16 40 16 40 16 62V90Z", SUN.base, 6))
            + solid("M-46-14Q-30-62 4-78Q26-52 46-14Z", PLUM) + at(0, -22, 0.78, sails(8), turn=38))


def folded_map():
    sheet = "M-88-50L-30-68L30-50L88-68V56L30 74L-30 56L-88 74Z"
    land = flat(oval(-46, 30, 30, 20), GLOW.dark) + flat(oval(44, 10, 34, 26), PLUM.light)
    trail = flat("".join(oval(x, y, 5) for x, y in ((-48, 26), (-32, 12), (-14, 14), (2, 26), (20, 24))), INK)
    return (solid(sheet, PAPER, land, faded(0.15, flat("M-30-70H30V80H-30Z", INK)), trail, outline=9, depth=0.5)
            + at(42, -38, 0.56, pin()))


def pin():
    return solid("M0 90C-30 46-64 14-64-24C-64-108 64-108 64-24C64 14 30 46 0 90Z", RED, outline=12) + flat(oval(0, -26, 24), "#fff", 9)


def stall():
    awning = "M-66-76H66L90-22" + "a18 20 0 0 1-36 0" * 5 + "Z"
    stripes = flat("M-40-80H-14L-18-22V10H-54V-22ZM14-80H40L54-22V10H18V-22Z", PAPER.base)
    return (flat(box(-68, -30, 136, 80), DUSK.dark, 8) + halo(0, 24, 50, SUN.base) + tube("M-66-20V50M66-20V50", WOOD, 10, 6)
            + solid("M-38 12H-14L-6 24L-26 46L-46 24Z", ROSE, outline=5, depth=0.3) + solid(oval(24, 30, 19), BRASS, outline=5, depth=0.4)
            + solid(box(-82, 44, 164, 42, 10), WOOD, depth=0.7) + solid(awning, RED, stripes, depth=0.6))


def moonflower():
    leaf = solid("M0 30Q-6-10-56-6Q-50 36 0 30Z", GREEN, depth=0.5, outline=7)
    petals = "".join(at(0, 0, 1, solid(oval(0, -28, 19, 22), ROSE, depth=0.4, outline=7), turn=i * 72) for i in range(5))
    return (tube("M0 40V-20", GREEN, 8, 6) + leaf + at(0, 0, 1, leaf, flip=True)
            + at(0, -42, 1, petals, solid(oval(0, 0, 17), SUN, depth=0.4, outline=7))
            + solid("M-40 48H40L30 90H-30Z", COPPER, depth=0.7) + solid(box(-50, 32, 100, 24, 9), COPPER, depth=0.5))


def calendar():
    page = solid(box(-78, -68, 156, 154, 22), PAPER, flat("M-90-80H90V-24H-90Z", RED.base, 7), outline=10, depth=0.7)
    return page + tube("M-38-82V-56M38-82V-56", BRASS, 12, 7) + at(0, 32, 1, solid(spikes(5, 48, 24), SUN, outline=7, depth=0.5))


def cloud(colour):
    return flat("M-150 30C-176 0-130-30-100-14C-96-62-30-72-8-36C14-76 84-58 82-14C120-34 170 0 146 30Q0 50-150 30Z", colour)


def starfield(width, height, count):
    """Stars spread evenly but irregularly over a rectangle centred on the origin."""
    stars = ""
    for i in range(count):
        x, y = round((i * 0.7549 + i * i * 0.013) % 1 * width - width / 2), round(i * 0.5698 % 1 * height - height / 2)
        colour = (PAPER.base, GLOW.light, PLUM.light)[i % 3]
        stars += twinkle(x, y, 10 + i % 4 * 4, colour) if i % 5 == 0 else faded(0.35 + i % 4 * 0.15, flat(oval(x, y, 2 + i % 3), colour))
    return stars
