"""The eight machines. Each stands on the origin and ends in a spout at (130, -90), where the pipe joins."""

from pen import (
    BARK, BRASS, COPPER, CREAM, GLOW, GREEN, INK, IRON, LAMP, NIGHT, ORCHID, PLUM, RED, ROSE, SKY, SLATE, STONE, SUN,
    TEAL, WHITE, WOOD, arch, at, ball, box, bricks, crescent, dot, flame, flat, gear, glow, join, line, oval, padlock,
    planks, poly, print_sheet, rect, rivets, rod, shape, shingles, sparkle, spikes, sprite, square, star, washed
)

FRAME = (-140, -310, 280, 320)


def spout(colour, start=50):
    return rod(f"M{start} -90H122", colour, 30) + box(114, -116, 18, 52, BRASS)


def gauge(x, y, r=17):
    return ball(x, y, r, BRASS, edge=5) + dot(x, y, r - 6, CREAM) + line(
        f"M{x} {y}L{x + r * 0.35} {y - r * 0.4}", RED, 3.5
    )


def star_grinder():
    body = [
        glow(-8, -238, 72, SUN),
        star(-52, -238, 28), star(36, -240, 27, GLOW), star(-8, -260, 34),
        spout(COPPER),
        shape(
            "M-88 -222Q-78 -172 -30 -160V-140H14V-160Q62 -172 72 -222Z", BRASS,
            line("M-70 -196Q-8 -180 56 -196", COPPER, 5)
        ),
        box(-98, -234, 180, 20, BRASS, r=10),
        box(-98, -140, 180, 124, WOOD, planks(-98, -140, 180, 124, 30)),
        box(-110, -152, 204, 22, TEAL), box(-116, -26, 216, 26, TEAL),
        rivets(-141, -94, 78), rivets(-13, -98, 82), gear(48, -54, 27, COPPER, 8),
    ]
    wheel = [
        gear(0, 0, 56), rod("M0 0L30 -30", IRON, 10), ball(32, -32, 13, RED, edge=5), ball(0, 0, 11, CREAM, edge=5)
    ]
    return body, wheel, (-22, -82), square(130)


def comet_kettle():
    pot = "M-84 -72C-122 -130 -84 -196 -14 -198C56 -196 94 -130 56 -72Z"
    body = [
        rod("M-74 -176C-140 -206 -146 -104 -92 -104", BARK, 13),
        rod("M52 -124C84 -124 70 -186 96 -176C112 -168 92 -98 116 -90", COPPER, 22), box(114, -116, 18, 52, BRASS),
        rod("M-74 -20L-88 -7M46 -20L60 -7", IRON, 12),
        box(-84, -72, 140, 58, IRON, r=12), flat(arch(-14, -22, 84, 60), INK),
        flame(-36, -22, 0.55, SKY, GLOW), flame(8, -22, 0.55, SKY, GLOW), flame(-14, -22, 0.75, SKY, GLOW),
        glow(-14, -36, 46, SKY),
        shape(
            pot, "#E27A3F", line("M-100 -100Q-14 -80 80 -100", INK, 18), line("M-100 -100Q-14 -80 80 -100", BRASS, 10),
            depth=18
        ),
        box(-94, -80, 160, 16, BRASS, r=8), ball(-14, -142, 33, BRASS), dot(-14, -142, 24, NIGHT), glow(-14, -142, 30),
        line("M-18 -138L2 -154M-14 -134L4 -144", GLOW, 4), star(-20, -137, 12, CREAM, 0),
        line("M-78 -140Q-74 -166 -52 -178", WHITE, 7, 0.6),
    ]
    lid = [
        glow(14, -68, 40),
        shape("M4 -54Q-16 -78 18 -92Q40 -100 58 -96Q46 -88 44 -80L54 -76Q36 -56 4 -54Z", GLOW, depth=3, edge=4),
        star(10, -68, 18, CREAM), ball(0, -36, 11, RED, edge=5),
        shape("M-50 0Q-40 -30 0 -30Q40 -30 50 0Z", BRASS, depth=6), box(-58, -6, 116, 14, BRASS, r=7),
    ]
    return body, lid, (-14, -194), (-65, -112, 130, 126)


def moonbeam_loom():
    threads = join(f"M{x} -214V-100" for x in range(-66, 56, 15))
    cloth = [line("M-80 -84H70M-80 -46H70", ROSE, 6), [sparkle(x, -65, 11, LAMP) for x in range(-56, 56, 32)]]
    body = [
        glow(-6, -262, 48, LAMP), spout(PLUM, 80), flat(rect(-84, -214, 156, 120), NIGHT, 0.8),
        glow(-6, -158, 90, GLOW, 0.45), line(threads, "#C9FFF7", 4),
        box(-106, -230, 26, 222, WOOD), box(68, -230, 26, 222, WOOD), box(-122, -18, 58, 18, BARK),
        box(52, -18, 58, 18, BARK),
        shape("M-120 -206V-228Q-6 -256 108 -228V-206Q-6 -228 -120 -206Z", PLUM, depth=4), crescent(-4, -266, 32, LAMP),
        ball(-93, -246, 12, BRASS, edge=5), ball(81, -246, 12, BRASS, edge=5),
        shape("M-72 -104H60V-30L38 -18L16 -30L-6 -18L-28 -30L-50 -18L-72 -30Z", "#6D5BE0", cloth),
        box(-114, -118, 216, 24, BRASS, r=12), rivets(-106, -94, 82),
    ]
    shuttle = [
        shape("M-52 0Q0 -34 52 0Q0 34 -52 0Z", RED, depth=4, edge=5),
        box(-20, -8, 40, 16, GLOW, planks(-20, -8, 40, 16, 8), edge=3)
    ]
    return body, shuttle, (-6, -160), (-58, -25, 116, 50)


def dew_still():
    flask = "M-62 -186V-146C-134 -116 -116 -26 -46 -26C24 -26 42 -116 -30 -146V-186Z"
    water = [
        flat("M-130 -96Q-88 -112 -46 -96T40 -96V0H-130Z", SKY), glow(-46, -66, 56),
        [dot(x, y, r, WHITE, 0.7) for x, y, r in ((-60, -62, 8), (-30, -78, 6), (-36, -48, 4))]
    ]
    body = [
        spout(COPPER, 80), rod("M-34 -160Q20 -214 66 -204", COPPER, 10),
        [rod(f"M44 {y + 8}Q70 {y + 14} 94 {y - 4}", "#E27A3F", 11) for y in (-140, -161, -182, -203)],
        shape(
            "M36 0Q22 -62 36 -122H102Q116 -62 102 0Z", WOOD, planks(26, -122, 90, 122, 18),
            line("M20 -96H120M20 -26H120", IRON, 10)
        ),
        gauge(68, -60),
        rod("M-92 -44L-104 -7M0 -44L12 -7", BRASS, 9), shape(flask, "#BFE9F5", water, depth=10),
        line("M-94 -92Q-92 -116 -70 -128", WHITE, 7, 0.9),
        rod("M-100 -46Q-46 -18 8 -46", BRASS, 9), poly(BRASS, -88, -208, -4, -208, -30, -178, -62, -178),
    ]
    puffs = "M-44 16C-72 16 -72 -18 -46 -18C-44 -44 -8 -48 4 -28C20 -42 46 -32 44 -14C68 -14 68 16 44 16Z"
    cloud = [
        line("M-24 28V36M0 30V44M24 28V36", GLOW, 7), shape(puffs, "#E6E2FF", depth=7, edge=5),
        line("M-24 -6Q-18 0 -12 -6M10 -6Q16 0 22 -6M-5 3Q-1 7 3 3", INK, 3.5)
    ]
    return body, cloud, (-46, -256), (-72, -48, 144, 100)


def orrery():
    body = [
        dot(-6, -196, 96, NIGHT, 0.85),
        [sparkle(x, y, 7, LAMP) for x, y in ((-60, -240), (44, -250), (58, -168), (-66, -160), (-10, -272))],
        rod(oval(-6, -196, 98), BRASS, 8), spout(BRASS),
        shape("M-84 -20L-66 -106H54L72 -20Z", "#4670D6", depth=12), box(-78, -114, 144, 18, BRASS, r=9),
        box(-102, -24, 192, 24, BRASS),
        gear(-24, -60, 30), gear(22, -52, 21, COPPER, 8), rivets(-12, -84, 72),
    ]
    planets = [
        line(oval(0, 0, 50) + oval(0, 0, 76), LAMP, 2.5, 0.6), rod("M0 0L54 -54M0 0L-50 -6M0 0L18 72", BRASS, 4, 3),
        glow(0, 0, 62, SUN),
        shape(spikes(0, 0, 38, 10, 0.72), RED, depth=2, edge=4), ball(0, 0, 24, SUN, edge=4),
        ball(54, -54, 20, ROSE, edge=5), rod("M28 -46L80 -62", CREAM, 4, 3),
        ball(-54, -6, 14, GLOW, edge=5), ball(18, 72, 16, SKY, dot(14, 68, 7, GREEN), edge=5),
    ]
    return body, planets, (-6, -196), square(204)


def bellows():
    body = [
        glow(66, -262, 46, ROSE), ball(60, -266, 17, ROSE, edge=4), ball(86, -288, 10, ROSE, edge=4), spout(IRON, 80),
        box(48, -236, 38, 80, IRON), box(38, -246, 58, 18, BRASS),
        shape("M14 0V-120C14 -196 112 -196 112 -120V0Z", "#C9586B", bricks(14, -190, 100, 190, 32), depth=12),
        shape(arch(63, -26, 58, 76), BRASS, depth=3), flat(arch(63, -32, 42, 62), INK),
        flame(63, -33, 0.85, ROSE, LAMP), glow(63, -56, 50, ROSE, 0.5), gauge(63, -136),
        rod("M-104 -60L-112 -7M-34 -60L-26 -7M-106 -32H-32", BARK, 11), box(-130, -76, 140, 18, WOOD),
        poly(BRASS, -8, -106, 26, -92, 26, -70, -8, -60),
    ]
    folds = line("M0 -14L-104 -28M0 -18L-98 -60M0 -22L-90 -92", INK, 4, 0.55)
    lung = [
        shape("M0 0H-112L-102 -28L-116 -48L-96 -60L-106 -84L-88 -92L-92 -120L0 -28Z", PLUM, folds, depth=5),
        rod("M0 -30L-104 -136", WOOD, 14), ball(-108, -140, 14, RED, edge=5), ball(0, -26, 9, BRASS, edge=4),
    ]
    return body, lung, (-8, -76), (-130, -160, 150, 168)


def prism_press():
    rainbow = [
        flat(f"M0 -92L70 {-124 + i * 13}V{-111 + i * 13}Z", colour)
        for i, colour in enumerate((RED, SUN, GREEN, SKY, ORCHID))
    ]
    body = [
        spout(TEAL, 80), flat(rect(-84, -200, 156, 160), NIGHT, 0.75), glow(-6, -92, 76, WHITE, 0.4), rainbow,
        line("M-80 -104L-14 -92", WHITE, 6),
        poly("#C4F6FF", -6, -132, 34, -58, -46, -58), flat("M-6 -122L-34 -64H-10Z", WHITE, 0.8),
        box(-104, -200, 30, 170, SLATE), box(62, -200, 30, 170, SLATE),
        shape("M-116 -186V-214Q-6 -252 104 -214V-186Z", TEAL, depth=7), rivets(-201, -94, -62, 50, 82),
        box(-58, -60, 104, 20, BRASS), box(-120, -44, 228, 44, TEAL, r=10), rivets(-22, -100, 88),
        [ball(x, -22, 8, c, edge=4) for x, c in ((-34, RED), (-6, SUN), (22, GLOW))],
    ]
    thread = line(join(f"M-12 {y}L12 {y - 7}" for y in range(-104, -10, 13)), INK, 3, 0.6)
    ram = [
        box(-12, -120, 24, 112, BRASS, thread), rod("M-56 -122H56", BRASS, 10), ball(-60, -122, 15, RED, edge=5),
        ball(60, -122, 15, RED, edge=5), ball(0, -122, 13, BRASS, edge=5), box(-48, -16, 96, 22, COPPER)
    ]
    return body, ram, (-6, -156), (-82, -144, 164, 156)


def bell_foundry():
    body = [
        spout(COPPER, 80), flat(rect(-80, -230, 148, 170), NIGHT, 0.75), glow(-6, -84, 92, RED, 0.7),
        [box(x, -226, 34, 200, STONE, bricks(x, -226, 34, 200, 40)) for x in (-108, 62)], rod("M-80 -214H68", BARK, 12),
        shape(
            "M-130 -220Q-56 -238 -6 -286Q44 -238 118 -220Q-6 -232 -130 -220Z", RED, shingles(-130, -290, 250, 70, 24),
            depth=5
        ),
        ball(-6, -290, 10, BRASS, edge=5),
        box(-118, -42, 224, 42, "#8C6FA8", bricks(-118, -42, 224, 42, 42)),
        shape("M-62 -78Q-60 -22 -6 -22Q48 -22 50 -78Z", IRON),
        ball(-6, -78, 60, IRON, ry=14), dot(-6, -79, 50, SUN, ry=8), line("M-34 -74V-58M14 -74V-50", SUN, 9),
        sparkle(-56, -104, 8, LAMP), sparkle(48, -102, 6, LAMP),
    ]
    bell = [
        ball(0, 100, 12, COPPER, edge=5), ball(0, 4, 11, BRASS, edge=5),
        shape("M-52 92Q-36 74 -36 46C-36 0 36 0 36 46Q36 74 52 92Z", SUN, star(0, 50, 15, CREAM, 3), depth=11),
        box(-56, 84, 112, 14, BRASS, r=7)
    ]
    return body, bell, (-6, -214), (-64, -14, 128, 132)


def looks(number, machine):
    body, part, (x, y), part_frame = machine()
    whole = join(body, at(x, y, part))
    name = f"generator_{number}"
    return [
        sprite(f"gameplay_{name}", FRAME, body),
        sprite(f"{name}_part", part_frame, part),
        sprite(f"locked_{name}", FRAME, washed("#1B1233", "#B9B4E0", whole), at(-6, -110, padlock()), scale=0.6),
        sprite(f"teaser_{name}", FRAME, washed("#150F2B", "#6557A8", whole), scale=0.4),
        sprite(f"UI_{name}", square(200), at(0, 94, whole, scale=0.63), alias=f"item_icon_{name}"),
    ]


MACHINES = (star_grinder, comet_kettle, moonbeam_loom, dew_still, orrery, bellows, prism_press, bell_foundry)

print_sheet(looks(number, machine) for number, machine in enumerate(MACHINES, 1))
