"""Rewards, shop goods, calendar days and offer banners."""

from cast import gobbert, machine, pockle, reward_box
from pen import *
from places import moonflower, starfield
from signs import arrow, bolt, clock
from treasure import *

BOXES = {rarity: reward_box(rarity) for rarity in RARITIES}
GOLDEN_GOBBERT = gobbert(fur="gobbert_gold", hat="crown")
SPARKLES = twinkle(-78, -66, 13) + twinkle(82, -48, 9) + twinkle(62, -84, 6)
ALSO_SHOWN_AS = {
    "ShopIcon_upgrade_pack_1": "milestone_upgrade_reward_icon",
    "ShopIcon_upgrade_pack_2": "calendar_day_1",
    "ShopIcon_hard_pack_1": "calendar_day_2 milestone_hard_reward_icon",
    "item_icon_lootbox_rare": "calendar_day_3",
    "ShopIcon_upgrade_pack_3": "calendar_day_4",
    "ShopIcon_time_warp_1": "calendar_day_5",
    "ShopIcon_hard_pack_3": "calendar_day_6",
    "item_icon_lootbox_epic": "calendar_day_7",
}


def item(names, *drawings):
    icon(f"{names} {ALSO_SHOWN_AS.get(names.split()[0], '')}", 256, *drawings, scale=0.7)


def packs(piece, tone):
    """Six amounts of a currency, from a handful to a cartload."""
    return (at(0, 38, 1, heap(piece, (2, 1), 0.54)), at(0, 52, 1, heap(piece, (3, 2, 1), 0.43)), sack(tone, piece),
            open_chest(tone, piece), cauldron(piece) + SPARKLES, cart(piece) + SPARKLES)


def no_ads():
    return flat(oval(0, 0, 80), PAPER.base) + letters("ADS", 0, 0, 64, INK, 0) + faded(0.85, line("M-56-56L56 56", RED.base, 13)) + tube(oval(0, 0, 80), RED, 17, 7)


def doubled(drawing):
    return at(-12, -10, 0.88, drawing) + at(48, 48, 1, solid(spikes(10, 50, 39), RED, outline=6, depth=0.5), letters("x2", 0, -1, 48, outline=10), turn=-8)


def time_warp(tone, arrows):
    forward = "".join(at(72 - i * 28, 46, 1, solid("M-18-26L18 0L-18 26Z", tone, outline=7, depth=0.3)) for i in reversed(range(arrows)))
    return halo(0, 0, 98, tone.base, 0.6) + at(-12, 0, 0.9, hourglass(tone), turn=-12) + forward


def decoration_pack(tone):
    crate = solid(box(-72, 6, 144, 80, 10), tone, line("M-72 46H72", tone.dark, 4), flat("M-14 0h28V90h-28Z", ROSE.base, 6))
    return at(-26, -16, 0.78, moonflower(), turn=-10) + tube("M38 10V-30", BRASS, 6, 5) + at(42, -46, 0.4, solid(CRESCENT, SUN, outline=17)) + crate


def banner(names, top, bottom, *drawings):
    frame = box(-396, -176, 792, 352, 36)
    sky = starfield(800, 360, 40) + faded(0.45, rays(520, "#fff", 16))
    sprite(names, 800, 360, flat(frame, fade_down(top, bottom)), inside(frame, sky, *drawings), line(frame, INK, 8), scale=0.5)


def hoard(piece):
    return at(-230, 160, 1, heap(piece, (5, 4, 3), 0.5)) + at(230, 160, 1, heap(piece, (5, 4, 3), 0.5))


for rarity, drawing in BOXES.items():
    item(f"item_icon_lootbox_{rarity} ShopIcon_lootbox_{rarity}", drawing)
# A milestone shows one picture for any box, so it shows a little pile of them.
item("milestone_pocklebox_reward_icon", at(0, -30, 0.6, BOXES["epic"]), at(-42, 20, 0.64, BOXES["common"]),
     at(42, 20, 0.64, BOXES["rare"]))
for key, piece, tone in (("hard", gem(), PLUM), ("upgrade", coin(), WOOD)):
    for number, drawing in enumerate(packs(piece, tone), 1):
        item(f"ShopIcon_{key}_pack_{number} item_icon_{key}_pack_{number}", drawing)
for number, tone in enumerate((GLOW, ORCHID, SUN), 1):
    item(f"ShopIcon_time_warp_{number} item_icon_time_warp_{number}", time_warp(tone, number))

COIN_BOTTLE = bottle(at(0, 62, 1, heap(coin(), (3, 3, 2), 0.28)))
item("item_icon_potions", COIN_BOTTLE)
item("item_icon_free_gift ShopIcon_free_gift", gift(), SPARKLES)
item("item_icon_no_ads ShopIcon_no_ads", no_ads())
item("item_icon_speedup", at(-12, -6, 0.92, clock()), at(54, 36, 0.6, bolt(GLOW)))
item("item_icon_production", at(-12, 0, 1, potion(GLOW)), at(-12, 42, 0.3, star(SUN)), at(56, 42, 0.5, arrow()))
item("item_icon_skin_2x", doubled(star()))
item("item_icon_skin_golden_gobbert", at(0, 2, 0.98, GOLDEN_GOBBERT))
item("item_icon_skin_big_gobbert", at(0, 6, 0.94, gobbert("lids", coat="coat", hat="hat")))
item("item_icon_decomode", moonflower(), SPARKLES)
item("item_icon_decoration_pack_1 ShopIcon_decoration_pack_1 item_icon_decoration_pack_ftue ShopIcon_decoration_pack_ftue", decoration_pack(WOOD))
item("item_icon_starter_pack ShopIcon_starter_pack", at(0, -14, 0.84, GOLDEN_GOBBERT), at(-54, 70, 1, heap(gem(), (2, 1), 0.28)),
     at(54, 70, 1, heap(coin(), (2, 1), 0.28)))
item("item_icon_epic_manager ShopIcon_epic_manager", halo(0, 0, 100, ORCHID.base), pockle(12), SPARKLES)
item("item_icon_special_pack_1 ShopIcon_special_pack_1", at(0, -18, 0.8, gift(SKY, ROSE)), at(-52, 54, 0.44, cards()), at(56, 58, 0.42, gem()))
for rarity, tone in RARITIES.items():
    icon(f"item_icon_card_{rarity} item_icon_chance_{rarity}", 128, at(0, 0, 1.15, card(tone), turn=-6), scale=0.75)

for step, tone in enumerate((GLOW, GREEN, SKY, ORCHID, ROSE, SUN), 1):
    icon(f"AdBonusRewardGridItem_{step}", 144, at(0, 0, 0.76 + step * 0.04, potion(tone), at(0, 40, 0.36, bolt(WHITE))), scale=0.75)

banner("banner_ad_hoc_points", "#27408F", "#2BA5C8", hoard(star()), at(0, 0, 1.7, bottle(flat(oval(0, 30, 80), DUSK.light),
       at(0, 60, 1, heap(star(), (2, 3, 2), 0.26))), turn=8))
banner("banner_ad_hoc_upgrade", "#7A3F8F", "#E0903B", hoard(coin()), at(0, 0, 1.7, COIN_BOTTLE, turn=8))
banner("banner_speedUp", "#3A2C8E", "#A455D8", at(-250, 40, 1.2, machine(1), turn=-6), at(250, 40, 1.2, machine(2), turn=6),
       at(0, 0, 1.6, potion(GLOW), at(0, 40, 0.4, bolt())), at(-124, -100, 0.45, bolt(), turn=-24), at(124, -100, 0.45, bolt(), turn=16))
banner("banner_no_ads", "#27408F", "#4AA8FF", at(-160, 20, 1.6, gobbert("happy")), at(180, 0, 1.4, no_ads()))
banner("banner_starter_pack", "#7A3F8F", "#FF8F7B", at(-240, 60, 1.1, open_chest(PLUM, gem())), at(240, 60, 1.1, sack(WOOD, coin())),
       at(0, 10, 1.65, GOLDEN_GOBBERT))

for key, piece in (("points", star()), ("hard", gem()), ("upgrade", coin())):
    for number, (turn, scale) in enumerate(((0, 0.94), (-24, 0.86), (20, 0.78), (40, 0.68)), 1):
        icon(f"resource_particle_{key}_0{number}", 80, at(0, 0, scale, piece, turn=turn), scale=0.75)

print_sheet()
