"""Signs and controls, each within 100 of the origin."""

from pen import *


def check(tone=GREEN):
    return tube("M-60 6L-20 48L62-46", tone, 38, 10)


def cross(tone=RED):
    return tube("M-50-50L50 50M50-50L-50 50", tone, 38, 10)


def plus(tone=WHITE):
    return tube("M-58 0H58M0-58V58", tone, 40, 10)


def arrow(tone=GREEN):
    return solid("M0-86L78 0Q82 10 70 10H36V74Q36 84 26 84H-26Q-36 84-36 74V10H-70Q-82 10-78 0Z", tone, outline=11)


def chevrons(count, tone=SUN):
    return "".join(at(0, (count - 1) * 25 - i * 50, 1, solid("M0-44L70 0V42L0 0L-70 42V0Z", tone, outline=10, depth=0.8))
                   for i in range(count))


def lock(is_open=False):
    shackle = "M-38-4V-46C-38-92 36-92 38-48" if is_open else "M-38-4V-36C-38-88 38-88 38-36V-4"
    return (tube(shackle, SLATE, 18, 9) + solid(box(-68, -16, 136, 104, 24), BRASS, outline=10)
            + flat(oval(0, 24, 16), INK) + line("M0 28V56", INK, 15))


def gear(tone=BRASS):
    return solid(cog(8, 90, 66) + oval(0, 0, 27), tone, outline=10)


def question(tone=WHITE):
    return tube("M-38-38C-34-84 44-82 40-34C38-8 2-10 0 20M0 68v1", tone, 28, 10)


def disc(tone, *drawings):
    return solid(oval(0, 0, 88), tone, outline=10) + "".join(drawings)


def clock():
    ticks = "".join(at(0, 0, 1, line("M0-52v6", PAPER.dark, 7), turn=i * 90) for i in range(4))
    return disc(BRASS, solid(oval(0, 0, 64), PAPER, outline=7, depth=0.6), ticks, line("M0-38V2L28 20", INK, 12),
                flat(oval(0, 2, 9), RED.base, 4))


def bolt(tone=SUN):
    return solid("M-12-88H50L20-24H62L-32 90L-8 16H-56Z", tone, outline=10)


def video():
    holes = "".join(flat(box(x, y, 14, 16, 4), PLUM.light) for x in (-76, 62) for y in (-44, -8, 28))
    return (solid(box(-90, -68, 180, 136, 26), DUSK, holes, outline=10, depth=0.6)
            + flat(box(-52, -52, 104, 104, 16), PAPER.base) + flat("M-20-32L34 0L-20 32Z", RED.base, 8))


def speaker():
    return solid("M-84-28H-48L4-72V72L-48 28H-84Z", WHITE, outline=10) + tube("M34-24Q48 0 34 24M62-52Q94 0 62 52", WHITE, 12)


def struck(drawing):
    return drawing + tube("M-66 70L66-70", RED, 16)


def flag():
    return (solid("M-52-70Q-16-88 14-68Q44-52 82-66L64-24L82 14Q44 30 14 12Q-16-6-52 12Z", RED, twinkle(6, -28, 24, PAPER.base))
            + tube("M-58-70V82", WOOD, 14) + solid(oval(-58, -78, 14), BRASS, depth=0.4))


def crown():
    tips = "".join(solid(oval(x, y, 13), SUN, depth=0.4) for x, y in ((-76, -40), (0, -66), (76, -40)))
    return (solid("M-76-36L-36 2L0-60L36 2L76-36L62 58Q0 74-62 58Z", SUN, outline=10) + tips
            + solid("M0 6L17 28L0 50L-17 28Z", ROSE, outline=6, depth=0.4))


def scroll():
    rows = "".join(line(f"M-40 {y}l8 8 14-16", GREEN.dark, 8) + line(f"M0 {y}H38", WOOD.light, 9) for y in (-30, 2, 34))
    return (solid(box(-60, -72, 120, 144), PAPER, rows) + solid(box(-74, -88, 148, 30, 15), BRASS, depth=0.6)
            + solid(box(-74, 58, 148, 30, 15), BRASS, depth=0.6))


def hand():
    """A gloved hand whose fingertip is at (-26, -92)."""
    glove = ("M-44 10V-72C-44-98-8-98-8-72V-30C-2-44 20-42 22-22C30-34 50-30 50-10C60-20 76-12 76 6V24Q76 52 54 68H-22"
             "Q-40 54-74 12C-86-8-62-20-44 10Z")
    return (solid(glove, WHITE, line("M-8-30V-4M22-22V0M50-10V6", INK, 6))
            + solid(box(-32, 62, 96, 30, 12), PLUM, flat(oval(42, 76, 6), SUN.base), depth=0.6))


def number_badge(number):
    return solid(cog(10, 94, 80), BRASS, outline=9) + flat(oval(0, 0, 63), DUSK.base, 7) + letters(number, 0, 0, 112, outline=0)
