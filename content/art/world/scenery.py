"""Small things that the floor's backdrops and the map both use."""

import random

from pen import (
    BARK, BRASS, COPPER, CREAM, GLOW, GREEN, INK, IRON, LAMP, RED, ROSE, STONE, SUN, TEAL, WHITE, WOOD, arch, at, ball,
    box, dot, fade, flat, glow, line, planks, polar, poly, rect, rivets, rod, shape, sparkle, star
)


def starfield(seed, left, top, w, h, count):
    chance = random.Random(seed)
    stars = []
    for i in range(count):
        x, y = round(left + chance.random() * w), round(top + chance.random() * h)
        colour = chance.choice((CREAM, CREAM, GLOW, ROSE))
        stars.append(
            dot(x, y, chance.randint(3, 5), colour, 0.55) if i % 6 else sparkle(
                x, y, chance.randint(10, 18), colour, 0.75
            )
        )
    return stars


def lantern(x, y, size=1, colour=LAMP):
    cage = [
        shape("M-17 -16H17L12 20H-12Z", colour, depth=1, edge=4), poly(COPPER, -23, -14, 0, -32, 23, -14, edge=4),
        box(-15, 18, 30, 8, COPPER, edge=4)
    ]
    return at(x, y, glow(0, 0, 56, colour), cage, dot(0, 3, 5, WHITE, ry=9), scale=size)


def mushroom(x, y, size=1, colour=RED):
    spots = [dot(-14, -42, 6, CREAM), dot(10, -50, 5, CREAM), dot(20, -35, 4, CREAM)]
    return at(
        x, y, box(-9, -32, 18, 32, CREAM, r=8, edge=4),
        shape("M-32 -28C-32 -68 32 -68 32 -28Q0 -20 -32 -28Z", colour, spots, depth=4, edge=4), scale=size
    )


def crystals(x, y, size=1, colour=GLOW):
    shard = shape(
        "M-12 0L-18 -56L0 -82L18 -56L12 0Z", colour, flat("M0 -82L-18 -56L-12 0H-2Z", WHITE, 0.35), depth=4, edge=5
    )
    return at(
        x, y, glow(0, -36, 64, colour, 0.45), at(-14, 0, shard, turn=-28, scale=0.72),
        at(14, 0, shard, turn=30, scale=0.62), shard, scale=size
    )


def leaf(x, y, turn, size=1, colour=GREEN):
    return at(
        x, y, shape("M0 0Q-30 -36 0 -76Q30 -36 0 0Z", colour, line("M0 0V-56", INK, 3, 0.3), depth=3, edge=4),
        turn=turn, scale=size
    )


def flower(x, y, size=1, colour=ROSE):
    return at(
        x, y, [ball(*polar(11, a), 9, colour, edge=3) for a in range(0, 360, 72)], ball(0, 0, 7, LAMP, edge=3),
        scale=size
    )


def barrel(x, y, size=1):
    staves = [planks(-50, -104, 100, 104, 20), line("M-56 -80Q0 -70 56 -80M-56 -28Q0 -18 56 -28", IRON, 9)]
    return at(x, y, shape("M-38 0Q-58 -52 -38 -104H38Q58 -52 38 0Z", WOOD, staves), scale=size)


def sack(x, y, size=1):
    cloth = shape("M-44 0Q-70 -44 -34 -88L-44 -104H44L34 -88Q70 -44 44 0Z", "#D9B98C", star(0, -42, 20, COPPER, 0))
    return at(x, y, star(-16, -110, 20), star(18, -112, 17, GLOW), cloth, rod("M-34 -86H34", BARK, 4, 3), scale=size)


def potion(x, y, size=1, colour=ROSE):
    flask = shape(
        "M-7 -46V-32C-30 -22 -24 0 0 0C24 0 30 -22 7 -32V-46Z", "#D8F4FF", flat(rect(-30, -22, 60, 24), colour),
        depth=3, edge=4
    )
    return at(x, y, box(-6, -55, 12, 12, WOOD, r=2, edge=3), flask, scale=size)


def window(x, y, w=34, h=46):
    panes = line(f"M{x} {y}V{y - h}M{x - w / 2} {y - h * 0.45}H{x + w / 2}", BARK, 3.5)
    return [
        glow(x, y - h / 2, h, LAMP, 0.5), fade(arch(x, y, w, h), CREAM, SUN), panes, line(arch(x, y, w, h), INK, 5),
        box(x - w / 2 - 5, y - 2, w + 10, 8, WOOD, edge=4)
    ]


def porthole(x, y, r=18):
    return [
        glow(x, y, r * 2.2, LAMP, 0.5), ball(x, y, r, BRASS, edge=5), dot(x, y, r - 6, LAMP),
        line(f"M{x - r + 6} {y}H{x + r - 6}M{x} {y - r + 6}V{y + r - 6}", BARK, 3)
    ]


def door(x, y=0, w=50, h=74, colour=TEAL):
    return [
        shape(arch(x, y, w, h), colour, planks(x - w / 2, y - h, w, h, w / 3), depth=4, edge=5),
        rivets(y - h * 0.4, x + w * 0.24, colour=SUN), box(x - w / 2 - 8, y - 4, w + 16, 12, STONE, edge=5)
    ]


def pennant(x, y, colour=ROSE):
    return [
        shape(
            f"M{x} {y - 42}Q{x + 22} {y - 42} {x + 42} {y - 28}Q{x + 20} {y - 26} {x} {y - 16}Z", colour, depth=1,
            edge=4
        ),
        rod(f"M{x} {y}V{y - 44}", BRASS, 4, 3)
    ]


def ground_shadow(width):
    return dot(6, 0, width, INK, 0.28, ry=width * 0.18)
