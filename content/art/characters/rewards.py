"""The four reward boxes, the rays behind a reward, and the level-cleared ribbon."""

from _pen import *

CHEST = "M-186 226L186 226 168 22Q166 10 154 10L-154 10Q-166 10 -168 22Z"
PLANKS = "M-200 82L200 82M-200 152L200 152"


def chest(colour, trim, *markings):
    return group(both(solid(box(110, -4, 172, 30, 10), trim)),
                 solid(CHEST, colour, *markings, edge=10),
                 both(solid("M130 226L188 226 169 10 120 10Z", trim, spots("155 176 7, 150 116 7, 146 56 7", mix(trim, INK, 0.4)))),
                 solid(box(-198, 204, 198, 238, 12), trim))


def lid(path, colour, trim, clasp, *markings, crest=None):
    return group(crest, solid(path, colour, *markings, edge=10), solid(box(-204, 232, 204, 268, 12), trim), clasp)


def straps(trim):
    return both(line("M156 240L142 420", INK, 58), line("M156 240L142 420", trim, 44))


def gem(path, colour, trim):
    return group(solid(path, trim), group(solid(path, colour, edge=10), scale=0.62, about=(0, 226)), twinkle(-12, 240, 12))


def common():
    wood, iron = "#B9794A", SLATE
    # A hasp wider than it is tall, which no one takes for a figure.
    lock = group(solid(box(-52, 186, 52, 270, 20), STEEL), flat(oval(0, 238, 11) + "M-5 236L5 236 9 206 -9 206Z", INK))
    return (chest(wood, iron, line(PLANKS, "#7A4426", 6), line("M-90 118L-30 118M40 48L96 48M50 180L90 180", "#9A5F3A", 5)),
            lid(box(-188, 240, 188, 346, 34), wood, iron, lock, line("M-200 304L200 304", "#7A4426", 6), straps(iron)))


def rare():
    return (chest("#3E8FE8", STEEL, line(PLANKS, "#2A62B8", 6), both(flat(star(72, 116, 22), "#BFE3FF"))),
            lid("M-188 240C-196 350 -130 376 0 376 130 376 196 350 188 240Z", SKY, STEEL, gem(oval(0, 226, 54), GLOW, STEEL),
                line("M-200 314Q0 336 200 314", "#2A62B8", 6), straps(STEEL)))


def epic():
    lattice = "".join(f"M{x} 0L{x + 230} 230M{x + 230} 0L{x} 230" for x in range(-345, 200, 77))
    crescent = solid("M-26 462C-76 420 -36 376 0 376 36 376 76 420 26 462 40 432 22 412 0 412 -22 412 -40 432 -26 462Z", SUN)
    return (chest("#9A45D6", BRASS, line(lattice, "#6E2BB0", 6)),
            lid("M-188 240C-206 350 -80 340 0 394 80 340 206 350 188 240Z", ORCHID, BRASS, gem("M0 296L60 226 0 152 -60 226Z", ROSE, SUN),
                straps(BRASS), both(flat(star(66, 312, 17), "#FFE0FA")), crest=crescent))


def legendary():
    wings = both(solid("M170 262C200 330 230 366 268 380Q276 340 256 326Q274 296 240 284Q244 254 196 246Z", PARCHMENT, line("M256 326L216 300M240 284L206 270", "#D9B48F", 5)))
    crown = group(solid("M-74 360L-92 440 -42 408 0 462 42 408 92 440 74 360Z", "#FFE680"), both(solid(oval(92, 442, 12), GLOW, edge=6)),
                  solid(oval(0, 464, 14), WARN, edge=6))
    burst = flat(star(0, 190, 190, 14, 0.5), "#FFE680")
    return (chest("#FFB52E", "#E2483D", burst, both(solid(oval(78, 66, 16), GLOW, edge=6))),
            lid("M-188 240C-196 350 -130 380 0 380 130 380 196 350 188 240Z", SUN, "#E2483D", gem(star(0, 226, 78, 5, 0.58), GLOW, "#FFF0B0"),
                straps("#E2483D"), both(solid(oval(64, 326, 15), ROSE, edge=6)), crest=group(wings, crown)))


def rays():
    wedges = "".join(group(flat("M0 0L-52 400 52 400Z", WHITE), turn=30 * i).svg.replace(WHITE, "url(#rays)") for i in range(12))
    fade = ('<radialGradient id="rays" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="400"><stop stop-color="#FFF3C4" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#FFD76A" stop-opacity="0"/></radialGradient>')
    return group(Art(fade + wedges, [(-400, -400), (400, 400)]), halo(0, 0, 260, "#FFF3C4"))


def ribbon():
    return group(both(solid("M340 36L478 22 440 -36 480 -98 330 -88Z", "#C93C5C"), solid("M330 -88L396 -66 330 -50Z", "#7E2248", edge=6)),
                 solid("M-396 62Q0 100 396 62L396 -68Q0 -44 -396 -68Z", "#F0566E", line("M-396 46Q0 84 396 46M-396 -52Q0 -28 396 -52", SUN, 5), edge=10))


symbols = [sprite("reward_rays", rays(), 0.45), sprite("cleared_ribbon", ribbon(), 0.8),
           sprite("cleared_star", solid(star(0, 0, 84, 5, 0.54), SUN, twinkle(-18, 16, 18), edge=10)),
           sprite("lootbox_inside", solid("M-192 230L-160 276 160 276 192 230Z", "#4A2440", halo(0, 236, 170, "#FFE9A0", 1)), 0.6)]
for look in (common, rare, epic, legendary):
    symbols += sprites(f"lootbox_{look.__name__}", dict(zip(("chest", "lid"), look())), 0.8)
print_sheet(symbols)
