"""Characters and machines, taken from their own sheets so that icons always match them."""

import functools
import re
import subprocess
import sys
from pathlib import Path

from pen import *


@functools.cache
def _sheet(sheet):
    path = Path(__file__).resolve().parent.parent / sheet
    return subprocess.check_output([sys.executable, "-B", path.name], cwd=path.parent, text=True)


def borrowed(sheet, name):
    """A sprite of another generated sheet, with its pivot at the origin."""
    attributes, drawing = re.search(f'<symbol id="{name}"([^>]*)>(.*?)</symbol>', _sheet(sheet), re.S).groups()
    width, height = map(float, re.search('viewBox="0 0 (.*?)"', attributes)[1].split())
    pivot_x, pivot_y = map(float, re.search('data-pivot="(.*?)"', attributes)[1].split())
    # Two sheets may use the same ids for their clips and gradients.
    drawing = re.sub(r'( id="|url\(#|href="#)', rf"\1{Path(sheet).stem}_", drawing)
    return at(-width * pivot_x, height * (pivot_y - 1), 1, drawing)


def gobbert(eyes=None, gape=1, fur="gobbert", coat=None, hat=None):
    """Gobbert within 100 of the origin. `eyes` is "lids", "shut", "happy" or None for wide open."""
    def part(owner, name):
        return borrowed("characters/gobbert.py", f"{owner}_{name}") if name else ""

    pairs = part(fur, "wing") + part(fur, "antenna") + part("gobbert", "foot")
    bill = f'<g transform="translate(0 -300) scale(1 {gape}) translate(0 300)">{part("gobbert", "pouch")}{part("gobbert", "mouth")}</g>'
    body = part(fur, "body") + part("gobbert", coat) + "".join(part("gobbert", name) for name in ("ruff", "eyes", "pupils"))
    return at(0, 90, 0.38, pairs, at(0, 0, 1, pairs, flip=True), body, part(fur, eyes), bill, part("gobbert", "beak"), part("gobbert", hat))


def pockle(number):
    return at(0, 0, 0.67, borrowed("characters/pockles.py", f"item_icon_pockle_{number}"))


def reward_box(rarity):
    scale = {"epic": 0.39, "legendary": 0.355}.get(rarity, 0.43)  # The finer boxes carry tall ornaments.
    return at(0, 88, scale, *(borrowed("characters/rewards.py", f"lootbox_{rarity}_{part}") for part in ("chest", "lid")))


def machine(number):
    return borrowed("world/machines.py", f"UI_generator_{number}")


def glimmet(name):
    return at(0, 0, 2.5, borrowed("world/drops.py", name))


def frenzy_button():
    return at(0, 0, 0.9, borrowed("world/bottle.py", "frenzy_meter_button"))
