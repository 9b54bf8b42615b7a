"""The map's sky, its islets and the bridges between them. An islet's origin is the middle of its lawn."""

import math
import random

from gum import GUM, bubble
from pen import (
    BARK, BRASS, CREAM, GLOW, INK, NIGHT, ROSE, SKY, SUN, WHITE, WOOD, at, ball, box, dot, fade, flat, glow, join, line,
    mix, outline, print_sheet, rect, rod, shape, sprite
)
from scenery import crystals, starfield


def rounded(points):
    """A closed curve that passes near the points."""
    pairs = list(zip(points, points[1:] + points[:1]))
    start = pairs[-1]
    curves = (f"Q{a[0]:.0f} {a[1]:.0f} {(a[0] + b[0]) / 2:.0f} {(a[1] + b[1]) / 2:.0f}" for a, b in pairs)
    return f"M{(start[0][0] + start[1][0]) / 2:.0f} {(start[0][1] + start[1][1]) / 2:.0f}{join(curves)}Z"


def crag(chance, x, y, half, depth, colour):
    corners = [
        (x - half, y), (x - half * 0.86, y + depth * 0.42), (x - half * 0.5, y + depth * 0.62),
        (x + chance.randint(-20, 20), y + depth), (x + half * 0.56, y + depth * 0.56),
        (x + half * 0.84, y + depth * 0.44), (x + half, y)
    ]
    strata = line(
        f"M{x - half} {y + depth * 0.36}q{half} 30 {half * 2} 0M{x - half} {y + depth * 0.6}q{half} 26 {half * 2} 0",
        INK, 4, 0.2
    )
    return shape(outline(corners), colour, strata, depth=half * 0.22, edge=7)


def islet(seed, rx, ry, grass, rock):
    chance = random.Random(seed)
    phase = chance.uniform(0, math.tau)
    edge = [
        (rx * swell * math.sin(a), -ry * swell * math.cos(a))
        for a in (i * math.tau / 56 for i in range(56))
        for swell in [1.01 + 0.03 * math.sin(5 * a + phase) + 0.018 * math.sin(9 * a)]
    ]
    lawn = rounded(edge)
    fringe = rounded([(x, y + 24 + i % 2 * 30) for i, (x, y) in enumerate(edge)])
    crags = [
        crag(chance, k * rx, ry * drop, rx * half, ry * depth, mix(rock, NIGHT, dark))
        for k, drop, half, depth, dark in (
            (0.04, 0.6, 0.56, 1.4, 0.35), (-0.72, 0.12, 0.25, 1.25, 0.1), (0.72, 0.12, 0.25, 1.2, 0.15),
            (-0.4, 0.5, 0.28, 1.2, 0), (0.42, 0.5, 0.27, 1.2, 0.05), (0, 0.75, 0.24, 0.85, 0)
        )
    ]
    scatter = [(chance.uniform(-rx, rx), chance.uniform(-ry, ry)) for _ in range(rx // 9)]
    patches = [
        dot(round(x), round(y), chance.randint(40, 90), mix(grass, CREAM, 0.5), 0.13, ry=26) for x, y in scatter[:12]
    ]
    tufts = [
        line(
            f"M{x - 8:.0f} {y:.0f}l-5 -11m13 11v-16m8 16l5 -11", mix(grass, INK, 0.35), 4
        ) if i % 3 else [dot(round(x), round(y), 6, CREAM), dot(round(x), round(y), 2.5, SUN)]
        for i, (x, y) in enumerate(scatter[12:])
    ]
    trail = f"M{-rx * 0.8} {ry * 0.08}Q0 {ry * 0.3} {rx * 0.8} {ry * 0.08}"
    path = [
        line(trail, mix(grass, INK, 0.25), 58), line(trail, "#D9C3A5", 48),
        [
            dot(round(t * rx * 0.8), round(ry * (0.19 - 0.11 * t * t)) + i % 2 * 14 - 7, 15, "#B79F94", ry=7)
            for i, t in enumerate(k / 7 for k in range(-6, 7))
        ]
    ]
    veins = [
        at(k * rx, ry * y, crystals(0, 0, 0.7, colour), turn=turn)
        for k, y, turn, colour in ((-0.42, 1.38, -140, GLOW), (0.46, 1.3, 140, ROSE))
    ]
    return [
        crags, veins, shape(fringe, mix(grass, NIGHT, 0.35), depth=3, edge=7),
        shape(lawn, grass, patches, tufts, path, depth=8, edge=6)
    ]


def islet_sprite(name, rx, ry, grass, rock):
    frame = (-rx - 40, -ry - 30, 2 * rx + 80, ry * 3 + 40)
    return sprite(name, frame, islet(name, rx, ry, grass, rock), scale=0.5)


def bridge():
    """Climbs to the right, from (-170, 170) to (170, -170)."""

    def along(t):
        return round(-170 + 340 * t), round(170 - 340 * t + 110 * t * (1 - t))

    boards = [
        at(
            *along(i / 13), box(-56, -14, 112, 28, mix(WOOD, BARK, i % 3 * 0.16), edge=5), turn=8 + i % 2 * 4
        ) for i in range(13, -1, -1)
    ]
    rails = [
        at(
            dx, dy, rod("M-170 120Q0 10 170 -220", "#E8CFA0", 6, 4),
            [
                [box(x - 8, y - 56, 16, 62, BARK, edge=5), ball(x, y - 60, 11, BRASS, edge=4)]
                for x, y in (along(0), along(1))
            ]
        )
        for dx, dy in ((-54, -8), (54, 8))
    ]
    return [boards, rails]


def cloud():
    puffs = "M-190 50C-260 50 -250 -30 -180 -24C-170 -96 -70 -106 -40 -56C10 -120 120 -90 120 -26C230 -60 270 50 190 50Z"
    return at(0, 0, shape(puffs, "#8D7BD0", depth=14, edge=0), opacity=0.45)


def puddle():
    d = "M-130 0C-140 -44 -70 -40 -40 -44C10 -64 60 -40 96 -36C150 -26 140 22 90 28C50 56 -10 34 -40 36C-90 46 -126 30 -130 0Z"
    return [
        shape(d, GUM, depth=6, edge=5), line("M-100 -10Q-84 -26 -50 -26", WHITE, 6, 0.7), bubble(40, -20, 22),
        bubble(76, 0, 11), bubble(-36, 6, 9)
    ]


# The islets that lie in haze, with the level at which each clears.
HAZY = ((580, -480, 1), (-600, -975, 3), (645, -1470, 6), (-505, -1950, 9))
HAZE_FRAME = (-1300, -2500, 2600, 2500)


def haze():
    return [at(x, y, f'<g transform="scale(1.3 1)">{glow(0, 0, 470, GUM, 0.6)}</g>') for x, y, _ in HAZY]


def haze_mask():
    """The gum's threshold falls by 8 of 255 a level; haze stays while its grey is below the threshold."""
    greys = ((x, y, mix("#000000", WHITE, (255 - 8 * (level - 1)) / 255)) for x, y, level in HAZY)
    return [
        flat(rect(*HAZE_FRAME), WHITE),
        [flat(rect(0 if x > 0 else -1300, y - 490, 1300, 980), grey) for x, y, grey in greys]
    ]


def sky():
    return [
        fade(rect(-900, -1200, 1800, 2400), NIGHT, "#2A2468", "#4A3288"), glow(-360, -300, 620, SKY, 0.2),
        glow(420, 460, 660, ROSE, 0.18), starfield(7, -900, -1200, 1800, 2400, 320)
    ]


print_sheet(
    sprite("map_sky", (-900, -1200, 1800, 2400), sky(), scale=0.24),
    islet_sprite("map_block_1", 420, 240, "#4DB08A", "#8A6FB0"),
    islet_sprite("map_block_2", 460, 250, "#79B562", "#A8745E"),
    islet_sprite("map_block_3", 540, 270, "#45A5B5", "#7473B5"),
    islet_sprite("map_block_4", 540, 270, "#D0A05A", "#94587A"),
    islet_sprite("map_block_5", 420, 240, "#A9B4EE", "#6663B0"),
    islet_sprite("map_block_special", 240, 130, "#5E94C9", "#7A62A8"),
    sprite("map_bridge", (-245, -260, 490, 470), bridge(), scale=0.75),
    sprite("map_gum_haze", HAZE_FRAME, haze(), scale=0.06),
    sprite("map_gum_mask", HAZE_FRAME, haze_mask(), scale=0.06),
    sprite("map_cloud", (-250, -110, 500, 170), cloud(), scale=0.4),
    sprite("map_gum_puddle", (-144, -62, 288, 114), puddle(), scale=0.8),
)
