"""Frames, plates and skill badges in the four rarities' colours."""

from pen import *
from signs import bolt, chevrons, clock
from treasure import star

PLAIN = Tone("#E3CBA0", "#FFF3D9", "#BD9C6C")


def backing(tone, width, height):
    """A lit card face inside a rim."""
    outer, face = box(4 - width / 2, 4 - height / 2, width - 8, height - 8, 32), box(19 - width / 2, 19 - height / 2, width - 38, height - 40, 19)
    light = faded(0.55, rays(width * 0.8, "#fff")) + halo(0, 0, width * 0.45, tone.light)
    return solid(outer, tone, depth=0.8) + flat(face, fade_down(tone.dark, tone.base)) + inside(face, light) + line(face, INK, 4)


def pips(count, y, size):
    return "".join(at((i - (count - 1) / 2) * size * 180, y, size, solid(spikes(5, 100, 54), SUN, outline=22, depth=1.6)) for i in range(count))


def plate(tone):
    return solid("M-62-6V6C-62 32 62 32 62 6V-6Z", tone._replace(base=tone.dark), outline=6, depth=0.3) + solid(oval(0, -6, 62, 18), tone, outline=6, depth=0.4)


SKILLS = (at(0, 0, 0.6, clock()), at(0, 0, 0.68, bolt()), at(-20, 2, 0.56, bolt(GLOW)) + at(20, 0, 0.62, bolt()),
          at(-34, 4, 0.46, bolt(ROSE)) + at(36, 4, 0.46, bolt(GLOW)) + at(0, 0, 0.68, bolt(WHITE)))

for number, (name, tone) in enumerate(RARITIES.items(), 1):
    sprite(f"manager_frame_{number}", 200, 240, backing(tone, 200, 240), pips(number, -103, 0.15), scale=0.75)
    sprite(f"pockles_frame_{number}", 260, 260, backing(tone, 260, 260), pips(number, -110, 0.18), scale=0.7)
    sprite(f"manager_base_{number}", 132, 60, plate(tone), pivot="0.5 0.6")
    sprite(f"decoration_bg_{name.upper()}", 240, 240, backing(tone, 240, 240), scale=0.6)
    icon(f"icon_skill_speedup_{number}", 144, solid(oval(0, 0, 92), tone, outline=10), flat(oval(0, 0, 70), DUSK.dark, 6), SKILLS[number - 1])
    icon(f"pockle_bonus_{number}", 96, solid(oval(0, 0, 92), tone, outline=10), at(0, 0, 0.5, chevrons(number - 1) if number > 1 else star(SUN)))
sprite("decoration_bg_NONE", 240, 240, backing(PLAIN, 240, 240), scale=0.6)

print_sheet()
