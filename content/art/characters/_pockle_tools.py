"""The sixteen tools, upright, gripped at the origin."""

from _pen import *


def _handle(top, colour=WOOD):
    return rod(f"M0 -22L0 {top}", colour, 9, 5)


def _head(path, colour, *markings):
    return solid(path, colour, *markings, edge=6)


def spanner():
    return group(_handle(40, STEEL), _head("M-9 78C-34 66 -24 32 0 32 24 32 34 66 9 78L9 56 -9 56Z", STEEL))


def mallet():
    return group(_handle(44), _head(box(-28, 38, 28, 72, 9), "#DDA15E", line("M-16 30L-16 80M16 30L16 80", COPPER, 5)))


def oil_can():
    return group(rod("M14 30L36 62", BRASS, 6, 5), _head("M-20 0L26 0 18 36Q2 48 -12 36Z", BRASS, line("M-20 12L30 12", COPPER, 5)),
                 solid("M42 58Q54 38 42 36Q30 38 42 58Z", GLOW, edge=4))


def ladle():
    return group(_handle(46, COPPER), _head(oval(0, 60, 22, 24), "#E58A4E", flat(oval(0, 61, 12, 14), "#8F4420")))


def broom():
    return group(_handle(40), _head("M-9 36L-25 80Q0 90 25 80L9 36Z", "#F5D06B", line("M-4 48L-10 84M4 48L10 84", COPPER, 3)), rod("M-9 42L9 42", WARN, 6, 4))


def quill():
    return group(_head("M0 12C-30 40 -14 80 16 94 30 64 26 30 0 12Z", SKY, line("M2 40L18 52M4 58L-10 64", WHITE, 3)), line("M-2 -22Q0 40 10 72", INK, 5))


def brush():
    return group(_handle(40), _head("M-12 46C-24 70 0 72 6 92 24 72 20 56 12 46Z", PARCHMENT, flat(oval(4, 84, 24, 20), GLOW)), _head(box(-13, 34, 13, 48, 3), STEEL))


def pick():
    return group(_handle(68), _head("M-38 50Q0 100 42 50Q0 68 -38 50Z", STEEL))


def shears():
    return group(both(_head("M-6 14L22 80Q26 44 6 10Z", STEEL), rod(oval(12, -6, 10), WARN, 5, 4)), spots("0 22 4", INK))


def magnet():
    return group(_handle(24), rod("M-18 74L-18 48C-18 22 18 22 18 48L18 74", "#E2483D", 14, 5), both(flat(box(11, 64, 25, 81, 5), WHITE)))


def lens():
    return group(_handle(30), _head(oval(0, 54, 28), BRASS), solid(oval(0, 54, 18), "#C8F4FF", edge=4))


def wand():
    return group(halo(0, 66, 42, SUN), _handle(50, PARCHMENT), _head(star(0, 66, 27), SUN))


def lamp():
    return group(halo(22, 40, 46, GLOW), rod("M0 -22L0 66Q12 88 24 66", WOOD, 7, 5), _head(box(10, 22, 40, 58, 11), GLOW, spots("25 40 8", WHITE)),
                 _head(box(13, 54, 37, 64, 4), BRASS))


def tuning_fork():
    return group(_handle(30, "#FFE0F2"), rod("M-13 82L-13 46C-13 26 13 26 13 46L13 82", "#FFE0F2", 7, 5), twinkle(32, 72, 12, ROSE))


def cog_sceptre():
    return group(halo(0, 66, 44, SUN), _handle(46, "#E2483D"), _head(gear(0, 66, 28), SUN), solid(oval(0, 66, 10), GLOW, edge=5))


def orb_staff():
    return group(halo(0, 68, 44, "#BFD4FF"), _handle(50, "#FFE680"), _head(oval(0, 68, 20), "#9FD0FF"), rod("M-29 58Q4 54 29 76", "#FFE680", 4, 4))
