"""The bottle, its obstacles, the frenzy meter and the fittings of the machines."""

from pen import (
    BARK, BRASS, COPPER, CREAM, GLOW, GREEN, INK, LAMP, NIGHT, ORCHID, PLUM, RED, ROSE, SKY, SUN, TEAL, WHITE, WOOD, at,
    ball, box, bricks, dot, fade, flat, glow, inside, join, line, mirrored, oval, planks, poly, print_sheet, rect,
    rivets, rod, shape, sparkle, spikes, sprite, square, star
)

GLASS = "#A8F0F0"
# The origin is the top of the neck. Between y = -230 and -320 nothing changes, so the body can be stretched there.
BODY = "M-232 -400V-200C-232 -90 -200 -10 -150 -4H150C200 -10 232 -90 232 -200V-400Z"
WALL = "M-220 -400V-200Q-216 -150 -190 -120L-150 -10Q-238 -40 -240 -200V-400Z"


def bottle():
    cheek = shape(
        "M-238 -196L-216 -190Q-210 -146 -190 -120L-56 -4H-140C-206 -8 -238 -90 -238 -196Z", BRASS,
        line("M-206 -100Q-186 -30 -124 -18", COPPER, 6), depth=8
    )
    side = [
        flat(WALL, GLASS, 0.55), line("M-240 -400V-196", INK, 7), line("M-220 -400V-200", WHITE, 3, 0.6), cheek,
        star(-158, -54, 17, GLOW), rivets(-150, -220), rivets(-16, -108)
    ]
    front = [
        flat(BODY, GLASS, 0.06), line("M-186 -338V-214", WHITE, 20, 0.2), line("M-158 -338V-214", WHITE, 7, 0.16),
        line("M196 -338V-214", GLASS, 12, 0.16),
        mirrored(side),
    ]
    back = [
        flat(BODY, "#1C3F66", 0.82),
        inside(BODY, flat(rect(-232, -400, 50, 400) + rect(172, -400, 60, 400), TEAL, 0.22), glow(0, 0, 200, GLOW, 0.3))
    ]
    neck = [
        flat(rect(-54, 0, 108, 90), GLASS, 0.25), [box(x, 0, 14, 90, GLASS, edge=4) for x in (-60, 46)],
        line("M-34 30V62", WHITE, 6, 0.4),
        box(-60, -8, 120, 26, COPPER, r=8), box(-60, 78, 120, 22, BRASS, r=8),
    ]
    shoulder = "M-236 0C-232 -84 -120 -92 -66 -112V-146H66V-112C120 -92 232 -84 236 0Z"
    cap = [
        flat(shoulder, "#1C3F66", 0.82), inside(shoulder, line(shoulder, GLASS, 38, 0.55)), line(shoulder, INK, 7),
        line("M-184 -30Q-160 -62 -104 -74", WHITE, 14, 0.35),
        shape("M-48 -140L-58 -196Q0 -210 58 -196L48 -140Z", WOOD, star(0, -178, 14, LAMP, 3)),
        box(-82, -156, 164, 26, BRASS, r=13), box(-252, -30, 504, 34, BRASS, r=16), rivets(-13, *range(-220, 221, 88)),
    ]
    return [
        sprite("bottle_front", (-260, -400, 520, 400), front, slice="0 230 0 80"),
        sprite("bottle_back", (-260, -490, 520, 490), at(0, -90, back), slice="0 320 0 80", scale=0.5),
        sprite("bottle_mask", (-220, -600, 440, 600), flat(rect(-220, -600, 440, 600), WHITE), scale=0.1),
        sprite("bottle_neck", (-64, -12, 128, 116), neck, slice="40 0 40 0"),
        sprite("bottle_cap", (-260, -212, 520, 222), cap),
        sprite(
            "bottle_label", (-110, -40, 220, 80), box(-104, -34, 208, 68, BRASS, r=24),
            flat(rect(-90, -23, 180, 46, 16), NIGHT), slice="40 0 40 0"
        ),
    ]


def obstacles():
    stripes = line(join(f"M{x} 24L{x + 30} -24" for x in range(-120, 120, 44)), CREAM, 16)
    hat = [
        shape("M-44 0L-50 84Q0 98 50 84L44 0Z", PLUM, flat(rect(-60, 18, 120, 20), ROSE), star(0, 62, 15)),
        ball(0, 0, 68, PLUM, ry=20), dot(0, -1, 44, INK, ry=11), glow(0, -8, 46), line(oval(0, -1, 40, 9), GLOW, 4)
    ]
    crystals = [
        ball(x, y, 17, c, edge=4)
        for x, y, c in ((-78, 6, GLOW), (-38, -10, SUN), (0, 10, SKY), (40, -8, GLOW), (80, 8, SUN))
    ]
    wall = box(
        -110, -40, 220, 80, "#E48AD0", crystals, flat(rect(-110, -40, 220, 80), ROSE, 0.3),
        bricks(-110, -40, 220, 80, 80, 0.35), r=12
    )
    return [
        sprite(
            "obstacle_bumper", square(130), glow(0, 0, 65, ROSE), ball(0, 0, 46, BRASS), ball(0, 0, 33, ROSE, edge=4),
            star(0, 1, 21, CREAM)
        ),
        sprite("obstacle_peg", square(50), ball(0, 0, 20, BRASS, edge=5), dot(0, 0, 6, COPPER)),
        sprite(
            "obstacle_gate", (-124, -30, 248, 60), box(-110, -16, 220, 32, RED, stripes),
            mirrored(box(-120, -24, 26, 48, BRASS)), ball(0, 0, 25, BRASS, edge=5), ball(0, 0, 14, GREEN, edge=4)
        ),
        sprite("obstacle_hat", (-74, -56, 148, 156), hat),
        sprite(
            "obstacle_wall", (-116, -46, 232, 92), wall,
            line("M-20 -38L-8 -16L-22 0L-10 20M62 38L54 18L66 6", INK, 3.5), sparkle(-88, -22, 11)
        ),
        sprite(
            "obstacle_ramp", (-96, -18, 192, 36), box(-90, -12, 180, 24, BRASS, r=12), rivets(0, -74, 74),
            slice="32 0 32 0"
        ),
    ]


def frenzy():
    bolt = shape("M12 -44L-28 8H-5L-12 44L28 -10H5Z", SUN, depth=4, edge=5)
    frame = [
        box(-42, -270, 84, 250, BRASS, r=42), flat(rect(-27, -255, 54, 210, 27), NIGHT), ball(0, 0, 54, BRASS),
        ball(0, 0, 40, PLUM, edge=4), at(0, 0, bolt, scale=0.72)
    ]
    fill = [
        fade(rect(-25, -196, 50, 196, 22), SUN, ROSE, ORCHID), line("M-12 -172V-24", WHITE, 7, 0.5),
        [dot(x, y, 4, WHITE, 0.7) for x, y in ((8, -40), (12, -96), (4, -146))]
    ]
    button = [
        glow(0, 0, 120, SUN, 0.9), shape(spikes(0, 0, 102, 14, 0.82), SUN), ball(0, 0, 70, RED),
        at(0, 0, bolt, scale=1.2), line("M-52 -16Q-44 -44 -18 -52", WHITE, 7, 0.6)
    ]
    return [
        sprite("frenzy_meter", (-60, -276, 120, 336), frame), sprite("frenzy_meter_fill", (-25, -196, 50, 196), fill),
        sprite("frenzy_meter_button", square(240), button)
    ]


def fittings():
    pipe = [
        rod("M130 -90H180Q210 -90 210 -62", COPPER, 32), box(126, -116, 24, 52, BRASS),
        poly(BRASS, 190, -68, 230, -68, 242, -42, 178, -42), box(174, -48, 72, 13, BRASS, edge=5)
    ]
    sheet = "M-116 0Q-102 -60 -98 -150Q-92 -190 -52 -196Q-34 -270 8 -256Q40 -246 46 -190Q92 -186 96 -130Q100 -50 116 0Q80 -12 56 0Q20 -12 -10 0Q-60 -14 -116 0Z"
    covered = [
        shape(sheet, "#6E62A8", line("M-52 -190Q-66 -110 -60 -20M46 -186Q64 -110 58 -20", INK, 4, 0.3), depth=16),
        rod("M-104 -62Q0 -36 104 -62", WOOD, 7),
        rod("M-26 -164C-26 -202 30 -200 26 -164C24 -146 0 -146 0 -124", LAMP, 12), ball(0, -92, 10, LAMP, edge=5)
    ]
    return [
        sprite("machine_pipe", (118, -124, 134, 96), pipe),
        sprite("machine_covered", (-124, -268, 248, 276), covered, scale=0.75),
    ]


print_sheet(bottle(), obstacles(), frenzy(), fittings(), atlas="bottle")
