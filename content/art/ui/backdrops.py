"""The logo and the full-screen backdrops. A backdrop is 1080 x 2520; what matters lies in its middle 1920."""

from pen import *
from places import cloud, sails, starfield
from treasure import CRESCENT, bottle, gift, potion, sack, coin, star

SCREEN = "M-540-1260h1080v2520h-1080Z"
MOON = Tone("#C9BFEE", "#F4EEFF", "#9183CC")
LAMP = "#FFE08A"


def logo():
    strokes = (
        (-392, 22, -7, "M-58 60L-50-100L2-6L54-100L62 60"),
        (62, -4, 1, "M-35 60V-26M-35 14C-30-42 35-42 35 6V60"),
        (214, 4, 3, "M-56 60V-26M-56 10C-52-40 0-40 0 4V60M0 10C4-40 56-40 56 4V60"),
        (330, 14, 5, "M0 60V-24"),
        (392, 20, 6, "M0 60V-96"),
        (454, 28, 7, "M0-96V40Q0 62 16 60"),
    )
    moon, wheel = oval(-232, 24, 64), oval(-84, 14, 66)

    def lettering(colour, width):
        return "".join(at(x, y, 1, line(path, colour, width), turn=turn) for x, y, turn, path in strokes)

    def slab(colour, width):
        return lettering(colour, 40 + width) + flat(moon + wheel, colour) + line(moon + wheel, colour, width)

    face = line("M-40 4q11 12 22 0M10 4q11 12 22 0M-13 28q9 9 18 0", INK, 6) + flat(oval(-42, 26, 10, 7) + oval(34, 26, 10, 7), ROSE.light)
    craters = flat(oval(18, -36, 12) + oval(42, -18, 6) + oval(-18, -34, 6), SUN.dark)
    return (at(0, 18, 1, slab(INK, 62)) + slab(INK, 62) + at(0, 18, 1, slab(PLUM.dark, 46)) + slab(PLUM.base, 46)
            + at(0, 12, 1, slab(INK, 16)) + slab(INK, 16) + at(0, 11, 1, lettering(BRASS.dark, 40)) + lettering("#FFD877", 40)
            + at(-2, -5, 1, lettering(PAPER.base, 29))
            + at(-232, 26, 1, solid(oval(0, 0, 68), SUN, faded(0.5, craters)), face, turn=-6)
            + at(-84, 16, 1, solid(cog(10, 76, 60) + oval(0, 0, 24), GLOW), turn=10)
            + halo(340, -86, 84, GLOW.base) + at(340, -86, 0.52, star(), turn=12)
            + twinkle(-170, -110, 24, LAMP) + twinkle(-120, -128, 12) + twinkle(150, -104, 17, GLOW.light))


def window(x, y, scale, turn=0):
    arch = "M-24 30V-8C-24-42 24-42 24-8V30Z"
    return halo(x, y, 110 * scale, LAMP, 0.7) + at(x, y, scale, flat(arch, LAMP, 8), line("M0-32V30M-24 0H24", INK, 5),
                                                 tube("M-30 34H30", WOOD, 7, 5), turn=turn)


def crooked_mill():
    """The mill, with its doorstep at the origin."""
    stones = flat("".join(box(x, y, 44, 22, 9) for x, y in ((-112, -60), (-90, -32), (70, -110), (52, -190), (-84, -170), (84, -44))), PAPER.dark)
    beams = line("M-100-380H160M-40-470L-58-260M110-470L92-250M-52-376L20-260M102-376L20-260", WOOD.dark, 11)
    shingles = line("".join(f"M{x} {y}" + "q18 26 36 0" * 9 for x, y in ((-120, -490), (-102, -530), (-84, -570))), PLUM.dark, 5)
    smoke = faded(0.4, flat(oval(226, -300, 18) + oval(256, -350, 26) + oval(244, -422, 34), MOON.light))
    shed = (solid("M186-250L228-244L222-130H180Z", COPPER) + solid("M100-130H252L234 104Q176 46 100 20Z", WOOD, line("M150-130V50M200-130V90", WOOD.dark, 5))
            + solid("M90-200Q190-190 282-106L96-112Z", ROSE) + window(186, -56, 0.8, 5))
    door = solid("M-44 14V-70C-44-134 44-134 44-70V14Z", GLOW._replace(base="#35B8B0", dark="#22808F"), line("M-14-120V14M16-120V14", INK, 3))
    return (smoke + shed + solid("M-140 24Q-104-110-100-260L112-244Q106-110 140 24Q0 4-140 24Z", PAPER, stones, depth=2.6)
            + solid("M-112-256L-70-476L146-446L128-236Z", PAPER, beams, depth=2.6) + tube("M-126-256L140-234", WOOD, 22)
            + solid("M-112-464Q-20-540 20-630Q60-700 150-668Q100-650 104-600Q122-500 186-420Q30-420-112-464Z", PLUM, shingles, depth=1.8)
            + halo(158, -634, 70, LAMP) + at(158, -634, 0.3, star(SUN), turn=14) + door + flat(oval(26, -46, 7), BRASS.base, 4)
            + window(4, -180, 0.85, 3) + window(22, -312, 0.9, 6) + at(34, -446, 3.5, sails(2.4), turn=52))


def lamp_post():
    return (tube("M0 0V-150Q0-186-44-176", BRASS, 9, 6) + halo(-46, -140, 110, LAMP) + flat("M-64-160H-28L-34-118H-58Z", LAMP, 6)
            + flat("M-70-160L-46-180L-22-160Z", COPPER.base, 6))


def toadstool(tone):
    return (solid(box(-13, -36, 26, 44, 10), PAPER, outline=6, depth=0.4)
            + solid("M-46-30C-44-92 44-92 46-30Q0-20-46-30Z", tone, flat(oval(-16, -54, 9) + oval(18, -46, 7), "#fff"), outline=6, depth=0.6))


def little_moon():
    craters = "".join(flat(oval(x, y, r, r * 0.7), MOON.dark) + inside(oval(x, y, r, r * 0.7), flat(oval(x + 7, y + 11, r, r * 0.7), "#B1A4E0"))
                      for x, y, r in ((-190, -120, 52), (170, -90, 66), (-110, 90, 76), (130, 150, 44), (-260, 30, 24), (260, 60, 26), (-10, 240, 30)))
    steps = flat("".join(oval(x, y, r, r * 0.4) for x, y, r in ((0, -282, 46), (-14, -240, 38), (6, -202, 30), (-6, -170, 20))), PAPER.base, 5)
    props = "".join(at(*polar(326, angle), size, prop, turn=angle) for angle, size, prop in (
        (-38, 1, lamp_post()), (-62, 0.9, toadstool(RED)), (-74, 0.55, toadstool(SKY)), (60, 0.8, toadstool(ORCHID)),
        (74, 0.5, at(0, -80, 1, potion(GLOW)))))
    return (halo(0, 0, 620, PLUM.light, 0.9) + props + solid(oval(0, 0, 330), MOON, craters, depth=3.6, outline=10) + steps
            + at(0, -316, 1, crooked_mill()))


def ringed_planet():
    return (line(oval(0, 0, 110, 26), "#B583C4", 10) + solid(oval(0, 0, 60), Tone("#C4689F", "#E895B8", "#8B4A94"), outline=0)
            + line("M-110 0A110 26 0 0 0 110 0", "#E0A9CF", 10))


def cloud_bank(y, colour, shift=0):
    return flat(f"M-540 {y + 30}H540V1260H-540Z", colour) + "".join(
        at(x + shift, y + drop, 1.7, cloud(colour), flip=drop > 0) for x, drop in ((-560, -20), (-220, 20), (160, 0), (520, -24)))


def loading():
    glimmets = "".join(halo(x, y, 150 * size, GLOW.base) + at(x, y, size, star(), turn=x)
                       for x, y, size in ((-400, -190, 0.3), (-330, -330, 0.2), (420, -50, 0.24), (450, 160, 0.16), (-460, 30, 0.17)))
    return (flat(SCREEN, fade_down("#120F30", "#1B1740", "#3A2C6E", "#7A4BB5", "#C76BB0")) + starfield(1080, 2520, 260)
            + at(-380, -1070, 0.9, ringed_planet(), turn=-18) + faded(0.3, at(-400, 230, 1.5, cloud(PLUM.light)), at(440, 340, 1.3, cloud(PLUM.light)))
            + cloud_bank(640, "#8657BC", 90) + at(0, 440, 0.94, little_moon()) + glimmets
            + cloud_bank(760, "#55399A", -60) + cloud_bank(880, "#33266B", 120))


def bunting(y):
    tones = (ROSE, SUN, GLOW, ORCHID)
    flags = "".join(at(x, y + 120 - x * x / 2430, 1, solid("M-38 0H38L0 84Z", tones[i % 4], outline=6, depth=0.7), turn=-x / 24)
                    for i, x in enumerate(range(-495, 500, 110)))
    return line(f"M-540 {y}Q0 {y + 240} 540 {y}", INK, 7) + flags


def firework(x, y, scale, colour):
    sparks = "".join(at(0, 0, 1, line("M0-36V-72" if i % 2 else "M0-44V-92", colour, 6), flat(oval(0, -88 if i % 2 else -110, 5), "#fff"), turn=i * 22.5)
                     for i in range(16))
    return faded(0.8, at(x, y, scale, halo(0, 0, 150, colour, 0.5), sparks))


def level_won():
    return (flat(SCREEN, fade_down("#1B1740", "#4A2F8C", "#8B4DB8", "#4A2F8C")) + faded(0.3, at(0, -100, 1, rays(1500, LAMP, 16)))
            + halo(0, -100, 720, "#FFB9A0", 0.5) + starfield(1080, 2520, 110) + firework(-370, -590, 1.2, ROSE.base)
            + firework(390, -520, 0.9, GLOW.base) + firework(420, 480, 0.8, SUN.base) + firework(-420, 400, 0.6, GLOW.base)
            + bunting(-1230) + bunting(-970) + cloud_bank(740, "#6D47AC", 70) + cloud_bank(870, "#3F2C80", -70))


def shop():
    wares = (potion(GLOW), gift(), sack(WOOD, coin()), potion(ROSE), bottle(at(0, 30, 0.45, star())), solid(CRESCENT, SUN), potion(SUN))
    shelves = ""
    for row, y in enumerate(range(-900, 1300, 340)):
        shelves += "".join(at(x, y - 78, 0.9, wares[(row * 3 + i) % len(wares)]) for i, x in enumerate(range(-450, 500, 225)))
        shelves += solid(box(-560, y, 1120, 36), WOOD)
    planks = line("".join(f"M{x}-1260V1260" for x in range(-450, 500, 180)), "#1B1740", 6)
    return flat(SCREEN, fade_down("#3A2C6E", "#2C2160", "#1F1948")) + planks + faded(0.17, shelves) + halo(0, -800, 900, "#E0A23B", 0.22)


def makers_mark():
    return (halo(0, 0, 256, PLUM.base, 0.6) + solid(cog(12, 190, 162), BRASS, outline=12, depth=2)
            + flat(oval(0, 0, 128), DUSK.dark, 10) + at(-6, 4, 1.05, solid(CRESCENT, SUN))
            + twinkle(50, -38, 30, GLOW.light) + twinkle(82, 4, 14, LAMP))


def awning():
    stripes = "".join(solid(f"M{x}-100h120V10a60 56 0 0 1-120 0Z", PAPER if i % 2 else ROSE, depth=1.2) for i, x in enumerate(range(-540, 540, 120)))
    return faded(0.35, flat("M-540-80H540V26" + "a60 56 0 0 1-120 0" * 9 + "Z", INK)) + stripes + solid(box(-560, -96, 1120, 44), BRASS, depth=0.8)


sprite("logo", 1000, 340, at(-12, 8, 0.95, logo()), scale=0.8)
sprite("makers_mark", 520, 520, makers_mark(), scale=0.7)
sprite("backdrop_loading", 1080, 2520, loading(), scale=0.5)
sprite("backdrop_level_won", 1080, 2520, level_won(), scale=0.41)
sprite("backdrop_shop", 1080, 2520, shop(), scale=0.36)
sprite("shop_awning", 1080, 170, awning(), scale=0.5)

print_sheet()
