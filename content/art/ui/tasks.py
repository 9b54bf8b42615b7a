"""Task icons and the pictures of the help dialog."""

from cast import frenzy_button, glimmet, gobbert, machine, pockle
from pen import *
from places import mill_icon, moonflower, starfield
from signs import arrow, check, chevrons, flag, hand, lock, plus
from treasure import bottle, cards, coin, coin_stack, heap, star

ACTIONS = {"unlock": lock(True), "upgrade": arrow(), "rankup": chevrons(2)}


def task(names, subject, action=""):
    """The task bar draws its icons between the kit's panels and buttons, so they share their texture."""
    icon(names, 144, at(-6, -4, 0.92, subject) + at(54, 50, 0.5, action) if action else subject, scale=0.7,
         atlas="common")


def full_bottle():
    return bottle(flat(oval(0, 30, 80), DUSK.light), at(0, 60, 1, heap(star(), (2, 3, 2), 0.26)))


def tapping(x, y, scale):
    """The hand, with ripples round its fingertip at (x, y)."""
    return at(x, y, scale, line(oval(0, 0, 30), "#fff", 7), faded(0.5, line(oval(0, 0, 50), "#fff", 5)), at(0, 0, 1, at(26, 84, 1, hand()), turn=-28))


def leads_to(x, y=0):
    return at(x, y, 0.42, arrow(SUN), turn=90, flip=True)


def lit(x, y, scale, drawing, colour=GLOW.base):
    return halo(x, y, 130 * scale, colour, 0.6) + at(x, y, scale, drawing)


def falling(*places):
    names = ("Donut_1", "Star_3", "Crescent_2", "Rosette_3", "Dew_2")
    return "".join(at(x, y, 0.42, glimmet(names[i % 5]), turn=i * 50) for i, (x, y) in enumerate(places))


def task_cell(subject):
    """A task cell of the bar, done."""
    return (flat(box(-62, -62, 124, 124, 22), DUSK.dark, 7) + at(0, -6, 0.5, subject)
            + at(34, 36, 0.34, solid(oval(0, 0, 70), GREEN, outline=12), at(0, -4, 0.8, check(WHITE))))


def islet(x, y, width):
    return (solid(f"M{x - width} {y}Q{x} {y + width * 0.9} {x + width} {y}Z", WOOD, outline=7, depth=0.5)
            + solid(oval(x, y, width, width * 0.26), GREEN, outline=7, depth=0.3))


def bridge(x1, x2, y):
    boards = "".join(line(f"M{x} {y - 8}V{y + 8}", INK, 5) for x in range(x1 + 10, x2, 18))
    return tube(f"M{x1} {y}Q{(x1 + x2) / 2} {y + 18} {x2} {y}", WOOD, 14, 6) + boards


GUM = Tone("#DD6FCB", "#F29BE0", "#A8489E")


def gummed(drawing, width):
    """A building steeped in moon-gum, as on the map: a dollop on its roof that drips, and a puddle at its foot."""
    step = width / 7
    dollop = f"M{width / 2} 0C{width * 0.56} {-width * 0.5} {-width * 0.56} {-width * 0.5} {-width / 2} 0"
    for length in (20, 44, 12):
        dollop += (f"c{step * 0.2} {step * 0.5} {step} {-step * 0.4} {step} {step * 0.5}v{length}"
                   f"a{step / 2} {step / 2} 0 0 0 {step} 0v{-length}q0 {-step * 0.5} {step * 0.01} {-step * 0.5}")
    dollop += f"Q{width / 2} {step * 0.6} {width / 2} 0Z"
    puddle = f"M{-width * 0.7} 0Q{-width * 0.7} -20 {-width * 0.3} -14Q0 -24 {width * 0.3} -14Q{width * 0.7} -20 {width * 0.7} 0Q0 20 {-width * 0.7} 0Z"
    return (washed("#3A1656", "#D58AE0", drawing)
            + at(0, -58, 1, solid(dollop, GUM, outline=7, depth=0.5)) + at(0, 88, 1, solid(puddle, GUM, outline=7, depth=0.3))
            + faded(0.8, line(f"M{-width * 0.3} -74Q{-width * 0.22} -88 {-width * 0.06} -90", "#fff", 6)))


def picture(names, *drawings):
    frame = box(-356, -186, 712, 372, 36)
    ground = flat(oval(0, 260, 560, 130), DUSK.light)
    sprite(names, 720, 380, flat(frame, fade_down("#241B55", "#5A3A9E")), inside(frame, starfield(720, 380, 36), ground, *drawings),
           line(frame, INK, 8), scale=0.5)


task("interact_bottle", at(-18, 0, 0.98, full_bottle()) + at(44, 38, 0.56, hand(), turn=-28))
task("eat_glimmet", at(0, 4, 0.98, gobbert("happy", 1.2)) + at(0, -2, 0.32, star(), turn=12))
task("spend_glimmet", star(), plus(GREEN))
task("spend_potion", at(-34, 56, 1, coin_stack(5)) + at(34, 26, 0.66, coin()))
task("unlock_pockles", pockle(3), ACTIONS["unlock"])
task("upgrade_pockles", pockle(1), ACTIONS["upgrade"])
task("promote_pockles", pockle(5), ACTIONS["rankup"])
for action, sign in ACTIONS.items():
    task(f"{action}_generators", at(34, -18, 0.74, machine(2)) + at(-26, 8, 0.88, machine(1)), sign)
    for number in range(1, 9):
        task(f"{action}_generator_{number}", machine(number), sign)

picture("quest_info_tap_bottle help_page_1", lit(-150, 0, 1.6, full_bottle()), tapping(-116, 20, 0.8), leads_to(50), at(220, 50, 1.15, gobbert(gape=1.2)),
        falling((216, -80), (240, -140)))
picture("quest_info_eat_glimmets", lit(0, 30, 1.55, gobbert("happy", 1.3)), falling((0, -4), (-190, -120), (-250, -30), (190, -126), (256, -40)))
picture("quest_info_generate_glimmet", at(-220, 30, 1.3, machine(1)), falling((-80, 10), (-26, -46), (36, -60)), leads_to(0, 60),
        lit(210, 110, 1, heap(star(), (3, 2, 1), 0.56)))
picture("quest_info_use_frenzy help_page_4", at(-210, -20, 1.15, frenzy_button()), tapping(-186, 10, 0.75), leads_to(-24),
        at(180, 30, 1, faded(0.7, rays(240, SUN.base))), at(180, 40, 1.35, gobbert(gape=1.4)), falling((180, 6), (70, -110), (150, -140), (226, -126), (300, -90)))
picture("quest_info_upgrade_manager help_page_3", at(-260, 90, 1.1, coin_stack(5)), at(-180, 56, 0.62, coin()), leads_to(-50), lit(130, 6, 1.5, pockle(1)),
        at(276, -50, 0.55, arrow()))
picture("quest_info_promote_manager", at(-210, 0, 1.15, cards()), leads_to(-50), lit(130, 6, 1.5, pockle(5), SUN.base), at(280, -70, 0.6, chevrons(2)))
picture("quest_info_unlock_machine", lit(-220, 70, 1, heap(star(), (3, 2, 1), 0.46)), leads_to(-50), lit(130, 0, 1.5, machine(3), SUN.base),
        at(286, -70, 0.55, lock(True)))
picture("quest_info_upgrade_machine_spend_glimmets help_page_2", lit(-220, 70, 1, heap(star(), (3, 2, 1), 0.46)), leads_to(-50), lit(130, 0, 1.5, machine(2), SUN.base),
        at(286, -70, 0.55, arrow()))

picture("help_page_5", at(-290, 40, 0.95, task_cell(machine(1))), at(-162, 40, 0.95, task_cell(star())),
        at(-34, 40, 0.95, task_cell(pockle(1))), leads_to(76, 40), lit(210, 20, 1.1, mill_icon()), at(284, -50, 0.55, flag()))
picture("help_page_6", islet(-190, 100, 140), islet(190, 100, 140), bridge(-60, 60, 104), lit(-190, 16, 0.82, mill_icon(), SUN.base),
        at(-96, 70, 0.36, moonflower()), at(190, 16, 0.82, gummed(mill_icon(), 150)), at(0, -60, 0.5, twinkle(0, 0, 30, SUN.light)))

print_sheet()
