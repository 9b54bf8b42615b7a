"""Gobbert's parts. Paired ones are drawn on the right and mirrored by the rig."""

from _pen import *

FUR, BILL, POUCH, THROAT = "#9160D6", "#FFB938", "#FF9A62", "#5A1740"
PEAR = even("0 402 70 390 118 340 136 262 170 180 186 100 150 36 0 18")


def body(fur=FUR, belly="#C9A5F5"):
    dark = mix(fur, INK, 0.3)
    tufts = "M112 150Q116 132 128 124M138 160Q144 140 154 134M124 92Q126 76 136 66M30 384Q34 372 42 366"
    return group(
        solid("M-30 390Q-40 420 -24 432Q-18 416 -8 412Q-6 436 14 444Q12 424 20 412Q30 420 42 418Q36 402 26 388Z", fur),
        solid(shaggy(PEAR, 27, 0.27), fur, flat(fluffy(oval(0, 96, 98, 72), 13, 0.3), belly), both(line(tufts, dark, 5)),
              line("M-44 84Q-32 68 -20 84M20 84Q32 68 44 84M-12 58Q0 42 12 58", mix(belly, dark, 0.4), 5), edge=9))


def coat():
    cloth = "#2FA7C9"
    quilting = "M-220 70Q0 30 220 70M-220 130Q0 92 220 130M0 20L0 200"
    toggles = (rod(f"M-20 {y}L20 {y}", SUN, 10, 4) for y in (78, 112))
    return group(
        solid(even("0 270 140 262 192 190 212 104 184 40 0 26"), cloth, line(quilting, mix(cloth, INK, 0.4), 6),
              both(line("M104 108L140 108M122 90L122 126M109 95L135 121M135 95L109 121", PARCHMENT, 5)), edge=9),
        *toggles, solid(fluffy(blob("0 44 120 52 196 76 196 50 120 24 0 16 -120 24 -196 50 -196 76 -120 52"), 22), WHITE, edge=7))


def bobble_hat():
    ribs = "".join(f"M{x} 370L{x} 420" for x in range(-72, 73, 18))
    return group(
        solid("M-74 396C-74 470 74 470 74 396Z", WARN, line("M-70 420L-48 436 -24 422 0 438 24 422 48 436 70 420", PARCHMENT, 7)),
        solid(fluffy(oval(0, 464, 17), 7), WHITE, edge=7),
        solid("M-84 378Q0 398 84 378Q92 392 80 406Q0 424 -80 406Q-92 392 -84 378Z", PARCHMENT, line(ribs, "#D9BFA0", 4), edge=7))


def crown():
    return group(solid("M-46 392Q0 382 46 392L60 450 28 426 0 462 -28 426 -60 450Z", "#FFE680", edge=7),
                 solid(oval(0, 410, 11, 13), GLOW, edge=5), both(solid(oval(60, 452, 8), ROSE, edge=5)),
                 solid(oval(0, 464, 9), ROSE, edge=5), turn=-7, about=(0, 392))


def wing(colour="#B884EE", spot=GLOW):
    return group(
        solid(blob("140 190 190 168 222 128 196 108 156 136"), colour, spots("198 134 9", ROSE)),
        solid(blob("126 196 160 244 214 268 236 232 216 184 166 168"), colour, spots("200 224 23", PARCHMENT),
              spots("200 224 15", spot), spots("200 224 6", INK)))


def antenna(colour="#FFD9E6"):
    barbs = "M104 424L106 448M126 430L134 454M148 428L164 448M112 426L126 408M136 430L152 408M158 424L172 406"
    return group(rod("M54 370Q66 402 92 417", colour, 7, 5),
                 solid(fluffy(blob("82 412 104 446 150 454 192 428 200 396 160 402 120 404"), 12, 0.36), colour,
                       line(barbs, mix(colour, "#B03A6E", 0.4), 4), edge=7),
                 line("M90 416Q116 432 150 428Q174 422 186 408", INK, 6))


def foot(colour=BILL):
    return solid("M50 40C30 20 36 0 56 2Q70 -4 82 3Q98 -4 110 3C134 2 132 26 108 42Z", colour, line("M82 3L81 16M110 3L105 16", INK, 5))


def ruff(colour=PARCHMENT):
    return solid(fluffy(even("0 250 100 270 146 250 138 200 84 158 0 140"), 17), colour,
                 both(line("M122 232Q126 216 118 204M92 186Q90 174 80 168", "#D9B48F", 5)))


EYE = oval(58, 338, 35, 37)


def eyes():
    return both(flat(EYE, "#FFFBEF"), line(EYE, INK, 7), flat(oval(104, 306, 17, 11), ROSE, 0.75))


def pupils():
    return group(*(group(spots("0 0 22", "#F59A1E"), spots("0 -5 15", SUN), spots("0 1 13", INK), spots("-8 6 6, 8 -8 3", WHITE),
                         at=(x, 332)) for x in (-53, 53)))


def lids(fur=FUR):
    return both(clipped(EYE, flat("M10 357Q58 358 100 342L100 390 10 390Z", mix(fur, INK, 0.18)), line("M10 357Q58 358 100 342", INK, 7)),
                line(EYE, INK, 7))


def shut_eyes(fur=FUR, happy=False):
    lash = "M32 328Q58 362 84 328" if happy else "M28 336Q58 310 88 334"
    return both(flat(oval(58, 338, 40, 42), fur), line(lash, INK, 9), flat(oval(104, 306, 17, 11), ROSE, 0.75))


def pouch(colour=POUCH):
    pleats = "M0 240L0 176M44 244Q40 204 24 180M86 254Q76 214 52 190"
    return solid("M-128 280C-116 226 -76 160 0 160 76 160 116 226 128 280Z", colour, both(line(pleats, mix(colour, "#A8382E", 0.4), 5)))


def mouth(bill=BILL):
    rim = "M-134 290C-100 302 -60 304 0 304 60 304 100 302 134 290 128 254 70 238 0 238 -70 238 -128 254 -134 290Z"
    hole = "M-116 283Q0 304 116 283C98 262 56 256 0 256 -56 256 -98 262 -116 283Z"
    return group(solid(rim, bill), flat(hole, THROAT), clipped(hole, flat(oval(0, 252, 50, 22), ROSE), line("M0 272L0 260", "#D14D85", 4)),
                 line(hole, INK, 5))


def beak(bill=BILL):
    return solid("M-40 298C-34 312 -16 326 0 326 16 326 34 312 40 298Q16 294 0 278Q-16 294 -40 298Z", bill,
                 both(line("M9 311L13 307", INK, 4)), edge=7)


def furry_parts(fur, belly, wings, spot, feelers):
    return {"body": body(fur, belly), "wing": wing(wings, spot), "antenna": antenna(feelers), "lids": lids(fur),
            "shut": shut_eyes(fur), "happy": shut_eyes(fur, happy=True)}


def whole(mood="sleepy", gape=1, wings=0, droop=0):
    """Gobbert in one piece, for pictures. Moods: sleepy, wide, shut, happy."""
    face = {"sleepy": lids(), "wide": None, "shut": shut_eyes(), "happy": shut_eyes(happy=True)}[mood]
    return group(both(group(wing(), turn=wings, about=(140, 190)), group(antenna(), turn=-droop, about=(58, 378))), body(),
                 both(foot()), ruff(), eyes(), pupils(), face, group(pouch(), mouth(), scale=(1, gape), about=(0, 300)), beak())
