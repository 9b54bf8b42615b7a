"""The reward spots, the gem mine, the sky boat and the accessories of the map."""

from gum import goo, gummed
from pen import (
    BARK, BRASS, CREAM, GLOW, INK, IRON, LAMP, ORCHID, PLUM, RED, ROSE, SKY, STONE, SUN, TEAL, WOOD, arch, at, ball,
    box, bricks, dot, flat, glow, join, line, mirrored, padlock, planks, poly, print_sheet, rect, rivets, rod, shape,
    shingles, sparkle, sprite, star, washed
)
from scenery import barrel, crystals, ground_shadow, lantern, mushroom, potion, sack

SPOT_FRAME = (-125, -226, 250, 256)
ACCESSORY_FRAME = (-80, -190, 160, 220)


def awning(y, colour):
    stripes = [
        flat(f"M{x * 0.7} {y - 50}L{x} {y + 20}H{x + 30}L{(x + 30) * 0.7} {y - 50}Z", CREAM) for x in (-75, -15, 45)
    ]
    return shape(f"M-70 {y - 46}H70L102 {y}" + "a17 14 0 0 1 -34 0" * 6 + "Z", colour, stripes, depth=4, edge=5)


def potion_stall():
    return [
        mirrored(rod("M-76 -10V-150", BARK, 9)), glow(0, -96, 80), potion(-44, -62, 1.1), potion(0, -62, 1.35, GLOW),
        potion(44, -62, 1.1, SUN), box(-84, -58, 168, 58, WOOD, planks(-84, -58, 168, 58)),
        box(-94, -66, 188, 16, BARK, edge=5), star(0, -26, 16), awning(-156, ORCHID)
    ]


def wishing_well():
    return [
        mirrored(rod("M-58 -50V-150", WOOD, 11)), box(-72, -66, 144, 68, STONE, bricks(-72, -66, 144, 68), r=16),
        ball(0, -66, 74, STONE, ry=18), dot(0, -67, 56, GLOW, ry=10), glow(0, -84, 66), line("M0 -150V-116", CREAM, 4),
        star(0, -102, 22), shape("M-98 -138L-56 -204H56L98 -138Z", SKY, shingles(-100, -204, 200, 70), depth=6)
    ]


def moth_hive():
    moth = [mirrored(ball(-10, -4, 10, CREAM, edge=3)), ball(0, 0, 5, PLUM, ry=10, edge=3)]
    coils = [
        box(-w, y, 2 * w, 36, SUN, r=18, edge=5) for w, y in ((30, -180), (54, -154), (68, -126), (72, -98), (66, -70))
    ]
    return [
        mirrored(rod("M-50 -30L-60 -6", BARK, 11)), coils, box(-84, -42, 168, 18, WOOD),
        flat(arch(0, -46, 38, 46), INK), glow(0, -62, 34, LAMP, 0.9), at(-88, -166, moth, turn=-20),
        at(88, -140, moth, turn=24)
    ]


def star_orchard():
    crown = "M-66 -82C-118 -84 -112 -158 -66 -160C-60 -216 30 -226 50 -172C110 -176 120 -90 68 -84Q0 -60 -66 -82Z"
    return [
        shape("M-28 0Q-10 -40 -16 -96H16Q10 -40 28 0Z", BARK), shape(crown, "#3FAE86", depth=14),
        [[glow(x, y, 32, SUN), star(x, y, 18)] for x, y in ((-58, -118), (-14, -168), (8, -108), (60, -130))],
        sack(62, 6, 0.5)
    ]


def comet_post():
    letter = at(
        0, -104, box(-26, -16, 52, 34, CREAM, line("M-26 -16L0 4L26 -16", INK, 3), r=3, edge=4), dot(0, 4, 6, RED),
        turn=-8
    )
    return [
        box(40, -50, 58, 50, WOOD, line("M69 -50V0M40 -26H98", ROSE, 7), edge=5),
        shape(arch(-6, -14, 104, 168), RED, depth=14), box(-68, -22, 124, 22, IRON),
        box(-64, -146, 116, 14, BRASS, edge=5), flat(rect(-40, -122, 68, 16, 6), INK), at(-6, 0, letter),
        star(-6, -54, 17), star(-6, -196, 20, GLOW)
    ]


def gem_mine():
    rock = shape(
        "M-150 0L-132 -110L-92 -140L-64 -226L10 -256L74 -208L96 -138L136 -100L152 0Z", "#7E77B8",
        line("M-64 -226L-40 -170L-92 -140M74 -208L40 -166M136 -100L100 -70", INK, 4, 0.35), depth=20
    )
    cart = [
        crystals(0, -40, 0.7, ROSE), poly(IRON, -40, -54, 40, -54, 32, -12, -32, -12),
        mirrored(ball(-20, -8, 12, BRASS, edge=4))
    ]
    return [
        ground_shadow(156), crystals(-8, -236, 1.2, ROSE), at(84, -164, crystals(0, 0, 0.9), turn=40),
        at(-104, -124, crystals(0, 0, 0.8), turn=-36), rock, flat(arch(0, 0, 112, 136), INK), glow(0, -50, 70, ROSE),
        crystals(0, -6, 0.9), mirrored(box(-68, -130, 20, 132, WOOD)), box(-82, -146, 164, 24, WOOD),
        lantern(-98, -76, 0.75), at(108, 12, cart)
    ]


def mine_boards():
    return [
        [
            at(0, y, box(-84, -14, 168, 28, WOOD, edge=5), rivets(0, -68, 68), turn=turn)
            for y, turn in ((-102, 9), (-64, -10), (-26, 6))
        ],
        at(0, -66, padlock(), scale=0.9)
    ]


def sky_boat():
    gores = line("M-130 -196Q0 -246 130 -196Q0 -146 -130 -196", CREAM, 18)
    return [
        line("M-80 -150L-70 -40M80 -150L70 -44M0 -140V-40", INK, 4),
        poly(RED, -100, -196, -152, -246, -140, -196, -152, -146), ball(0, -196, 124, TEAL, gores, ry=68),
        box(26, -206, 30, 26, SUN, r=3, edge=3), sack(-30, -30, 0.5), barrel(28, -24, 0.5),
        shape("M-108 -56Q0 -34 122 -68Q96 14 0 14Q-92 14 -108 -56Z", WOOD, line("M-108 -30Q0 -8 116 -40", RED, 10)),
        lantern(130, -86, 0.6)
    ]


def pine():
    return [
        box(-9, -30, 18, 30, BARK, edge=5),
        [
            shape(
                f"M{-w} {y}Q{-w * 0.4} {y - 30} 0 {y - 72}Q{w * 0.4} {y - 30} {w} {y}Q0 {y + 18} {-w} {y}Z", "#2F9A8C",
                edge=5
            )
            for w, y in ((58, -30), (46, -68), (34, -104))
        ]
    ]


def blossom_tree():
    crown = "M-38 -66C-78 -66 -76 -120 -46 -124C-44 -180 40 -182 44 -128C78 -122 76 -66 38 -66Q0 -52 -38 -66Z"
    return [
        shape("M-16 0Q-4 -30 -9 -70H9Q4 -30 16 0Z", BARK, depth=3, edge=5),
        shape(crown, "#FF9F6B", [sparkle(x, y, 9, CREAM) for x, y in ((-30, -96), (4, -138), (28, -92))], edge=5)
    ]


def signpost():
    return [
        rod("M0 -4V-120", BARK, 9), poly(WOOD, -34, -118, 36, -118, 54, -102, 36, -86, -34, -86, edge=5),
        poly(TEAL, 34, -76, -36, -76, -54, -60, -36, -44, 34, -44, edge=5), star(6, -102, 10, CREAM, 0),
        line("M-26 -60H18", CREAM, 4)
    ]


ACCESSORIES = {
    "pine": pine(),
    "tree": blossom_tree(),
    "sign": signpost(),
    "lamp": [rod("M0 -4V-100", IRON, 7), box(-13, -20, 26, 20, IRON, edge=4), lantern(0, -122)],
    "crystals": crystals(0, 0, 1.1, SKY),
    "mushrooms": [mushroom(-12, 0, 1.3, SKY), mushroom(30, 6, 0.8)],
}
SPOTS = (potion_stall, wishing_well, moth_hive, star_orchard, comet_post)


def spot(number, draw):
    drawing = join(ground_shadow(104), draw())
    return [
        sprite(f"map_spot_{number}", SPOT_FRAME, drawing, scale=0.8, alias=f"item_icon_potions_{number}"),
        sprite(
            f"map_spot_{number}_gum", SPOT_FRAME, gummed(drawing, 106, goo(-4, -172, 120, 56, (26, 8, 40))), scale=0.5
        )
    ]


def accessory(name, parts):
    drawing = join(ground_shadow(46), parts)
    return [
        sprite(f"map_{name}", ACCESSORY_FRAME, drawing, scale=0.8),
        sprite(f"map_{name}_gum", ACCESSORY_FRAME, washed("#3A1656", "#E596E4", drawing), scale=0.5)
    ]


print_sheet(
    (spot(number, draw) for number, draw in enumerate(SPOTS, 1)),
    (accessory(name, parts) for name, parts in ACCESSORIES.items()),
    sprite(
        "map_special_building", (-180, -360, 360, 400), gem_mine(), scale=0.9,
        alias="item_icon_map_building_gems ShopIcon_map_building_gems item_icon_gems_1"
    ),
    sprite("map_special_blocked", (-96, -136, 192, 140), mine_boards()),
    sprite("map_vehicle", (-165, -274, 330, 298), sky_boat(), scale=0.9),
)
