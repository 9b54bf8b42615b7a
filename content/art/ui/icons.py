"""Currencies, controls, navigation and pointers."""

from cast import frenzy_button, machine, pockle
from pen import *
from places import *
from signs import *
from treasure import *

# The icons of the bars and the floor's rows share a texture with the kit's panels, which every screen draws with them.
COMMON = "common"

for key, drawing, resource in (("points", star(), "icon_star"), ("hard", gem(), "icon_gem"), ("upgrade", coin(), "icon_coin")):
    icon(f"currency_icon_{key} item_icon_{key}", 256, drawing, scale=0.75, atlas=COMMON)
    icon(f"{key} currency_icon_{key}_small {resource}", 112, drawing, atlas=COMMON)

CONTROLS = {
    "cards icon_cards": cards(),
    "ads icon_video": video(),
    "check_green icon_check": check(),
    "speed icon_bolt": bolt(),
    "icon_cross": cross(WHITE),
    "icon_plus_green": solid(box(-86, -86, 172, 172, 44), GREEN, outline=11) + at(0, -2, 0.7, plus()),
    "icon_arrow_up icon_upgrade": arrow(),
    "icon_arrow_right": at(0, 0, 1, arrow(SUN), turn=90, flip=True),
    "icon_next": tube("M-26-62L36 0L-26 62", WHITE, 34, 10),
    "icon_back": tube("M26-62L-36 0L26 62", WHITE, 34, 10),
    "icon_rank": chevrons(2),
    "icon_lock DecorationGridItem_status_locked": lock(),
    "icon_equipped DecorationGridItem_status_equipped": disc(GREEN, at(0, 0, 0.64, check(WHITE))),
    "icon_settings": gear(PAPER),
    "icon_gear icon_spinner": gear(),
    "icon_help": question(),
    "icon_info": disc(SKY, line("M0-4V44M0-44v1", "#fff", 28)),
    "icon_clock": clock(),
    "icon_sound": speaker(),
    "icon_sound_off": struck(speaker()),
    "icon_flag": flag(),
    "icon_crown": crown(),
    "icon_tasks": scroll(),
    "icon_star_gold": star(SUN),
}
for names, drawing in CONTROLS.items():
    icon(names, 112, drawing, scale=0.8, atlas=COMMON)

for number in range(1, 9):
    icon(f"generator_index_{number}", 80, number_badge(number), atlas=COMMON)

NAVIGATION = {
    "nav_map": folded_map(),
    "nav_workshop": mill_icon(),
    "nav_shop": stall(),
    "nav_decorations deco_button_unlocked": moonflower(),
    "deco_button_locked": faded(0.6, moonflower()) + at(30, 30, 0.66, lock()),
    "nav_upgrades": at(-10, 0, 0.9, machine(1)) + at(54, 42, 0.52, arrow()),
    "nav_calendar icon_calendar": calendar(),
    "nav_offer icon_gift": gift(),
    "nav_ad_bonus": at(-12, -12, 0.9, potion(GLOW)) + at(46, 54, 0.52, video(), turn=-8),
    "icon_frenzy interact_frenzy": frenzy_button(),
    "nav_pockles pockle icon_pockle": pockle(1),
    "empty_slot_icon": solid(oval(0, 46, 86, 40), SLATE) + line(oval(0, 42, 58, 21), SLATE.dark, 6) + at(0, -22, 0.7, plus()),
}
for names, drawing in NAVIGATION.items():
    icon(names, 168, drawing, scale=0.8, atlas=COMMON)

sprite("ui_hand", 200, 220, hand(), zoom=1.1, pivot="0.36 0.96")
sprite("ui_pointer", 150, 150, at(0, 0, 1, arrow(SUN), turn=180, flip=True), zoom=0.78, pivot="0.5 0.03")
icon("ui_burst", 168, solid(spikes(12, 98, 76), RED))
icon("ui_level_badge", 144, solid(spikes(8, 100, 76, 0.3), BRASS), solid(oval(0, 0, 60), PLUM, outline=7, depth=0.6),
     atlas=COMMON)
icon("window_icon", 128, flat(box(-96, -96, 192, 192, 44), fade_down(DUSK.dark, PLUM.base), 6), flat(oval(0, -6, 76), GLOW.base),
     at(0, 4, 0.9, mill_icon()))

print_sheet()
