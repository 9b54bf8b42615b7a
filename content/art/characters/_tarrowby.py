"""Tarrowby, the old heron: a bust that faces right."""

from _pen import *

FEATHER, GOWN = "#B4C6E6", "#2E8C94"
EYE = oval(26, 604, 27, 29)


def body():
    checks = "".join(f"M{x} -80L{x} 320" for x in range(-190, 160, 64)) + "".join(f"M-260 {y}L200 {y}" for y in range(-20, 300, 64))
    return group(
        solid("M-226 -70C-240 120 -190 270 -60 296L30 296C130 262 164 110 150 -70Z", GOWN, line(checks, "#1F6678", 14, 0.55),
              flat("M-70 300L10 90 60 300Z", FEATHER), line("M10 90L20 -80", INK, 7), spots("46 60 11, 50 4 11", SUN), edge=9),
        solid("M-66 306C-130 280 -120 170 12 78 -30 170 -50 240 -48 304Z", "#F6DDA8"),
        solid("M36 302C100 270 92 170 12 78 40 170 44 240 26 302Z", "#F6DDA8"))


def neck():
    return group(
        solid("M-62 570C-104 480 -16 430 -40 360Q-62 310 -58 270L44 270C78 340 70 400 34 460Q6 510 36 560Z", FEATHER,
              flat("M10 570C-30 480 50 420 6 270L100 270 100 570Z", "#F1F4FC"), line("M6 486L12 470M24 440L30 424M34 392L36 374", "#56639A", 6)),
        solid("M-52 318C-80 280 -76 240 -62 206L-44 236Q-40 190 -16 156L-4 206Q8 170 30 150L34 212 56 184C76 240 74 290 54 330Q0 296 -52 318Z", "#F1F4FC",
              line("M-26 284L-24 246M6 280L10 226M38 290L42 246", FEATHER, 5), edge=7))


def head():
    return group(solid("M-60 610C-120 590 -150 540 -152 500Q-124 536 -104 538Q-120 510 -116 486C-96 520 -70 540 -40 550Z", "#56639A", edge=7),
                 solid(blob("-6 670 62 650 96 596 70 540 0 520 -70 546 -90 612"), "#F1F4FC", flat(oval(-4, 556, 22, 13), ROSE, 0.5)))


def upper_beak():
    return solid("M72 620C140 612 230 584 292 546Q170 556 62 566Q54 596 72 620Z", "#FFB938", line("M104 596L126 592", INK, 5))


def lower_beak():
    return solid("M56 574L272 550Q170 526 66 538Q50 552 56 574Z", "#F0922E", edge=7)


def eye():
    return group(flat(EYE, WHITE), spots("32 600 17", "#E8A020"), spots("33 600 11", INK), spots("27 605 5", WHITE),
                 clipped(EYE, flat("M-10 612L60 619 60 640 -10 640Z", FEATHER), line("M-10 612L60 619", INK, 6)), line(EYE, INK, 6))


def shut_eye(happy=False):
    return group(flat(oval(26, 604, 32, 34), "#F1F4FC"), line("M2 596Q26 626 50 598" if happy else "M2 602Q26 580 50 604", INK, 7))


def spectacles():
    glass = oval(28, 602, 39)
    return group(line("M-10 606L-76 622", COPPER, 5), flat(glass, GLOW, 0.12), rod(glass, BRASS, 5, 3))


def brow():
    return solid("M72 648C54 682 10 682 -38 644L-16 644 -28 626Q20 656 72 648Z", WHITE, edge=6)


def nightcap():
    stripes = "M-10 790Q-30 740 -110 700M50 760Q0 700 -90 670M-70 810Q-80 760 -130 730M-150 790L-140 720M-220 730L-150 700"
    return group(solid("M66 678C44 770 -40 806 -120 776 -170 754 -200 700 -200 650Q-160 706 -112 704Q-92 680 -90 634Z", "#F2727E", line(stripes, PARCHMENT, 19)),
                 solid(fluffy(blob("74 676 60 700 -14 684 -92 648 -96 616 -20 654"), 14), PARCHMENT, edge=7))


def tassel():
    return group(line("M-200 656L-200 624", INK, 6), solid(star(-200, 602, 32, 5, 0.56), SUN, edge=7))


def wing():
    return group(
        solid(box(168, 226, 204, 310), PARCHMENT, flat(fluffy(box(160, 294, 210, 330), 9), WHITE), edge=7),
        solid("M132 232L240 232Q230 204 186 204Q142 204 132 232Z", BRASS, edge=7),
        solid("M40 150Q110 150 150 196Q176 212 222 204Q226 188 204 180Q226 164 192 150Q204 130 170 124Q130 84 60 80Z", FEATHER,
              line("M204 180L166 174M192 150L152 146", INK, 5)),
        solid("M-130 230C-190 190 -170 80 -90 56Q0 40 92 66L70 168Q-10 140 -60 160Q-76 230 -130 230Z", "#35A0A6"),
        solid("M56 176Q78 184 90 172L114 70Q100 54 80 60Z", "#F6DDA8", edge=7))


def flame():
    return group(halo(186, 346, 76, SUN), solid("M186 314C150 322 176 360 188 386 202 356 220 322 186 314Z", SUN, flat(oval(186, 332, 8, 13), WHITE), edge=5))


def whole(happy=False):
    return group(body(), neck(), head(), lower_beak(), upper_beak(), shut_eye(True) if happy else eye(), spectacles(), tassel(), nightcap(),
                 brow(), wing(), flame())
