#!/usr/bin/python3
"""Draws the sprites of some sheets side by side, labelled, for looking at."""

import argparse
import io
import math
import re
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from contentbuild.errors import ContentError
from contentbuild.font import FONT
from contentbuild.raster import render_png
from contentbuild.sheet import read_sheet

STYLE = Path(__file__).resolve().parent.parent / "content/art/style.css"
PAGE_WIDTH = 1800
LABEL_HEIGHT = 38
GAP = 10


def draw_card(sprite, cell, background, font):
    """The sprite at its design size, or shrunk to fit the cell, over its name and size."""
    shrink = min(1, cell / max(sprite.size))
    size = [math.ceil(side * shrink) for side in sprite.size]
    picture = Image.open(io.BytesIO(render_png(sprite))).convert("RGBA").resize(size, Image.LANCZOS)
    label = f"{sprite.names[0]}\n{sprite.size[0]} x {sprite.size[1]}"
    label_width = math.ceil(max(font.getlength(line) for line in label.splitlines()))
    card = Image.new("RGBA", (max(picture.width, label_width), picture.height + LABEL_HEIGHT))
    card.paste(background, (0, 0, *picture.size))
    card.alpha_composite(picture)
    ImageDraw.Draw(card).multiline_text((0, picture.height), label, font=font, fill="#FFF3D9", spacing=1)
    return card


def lay_out(cards):
    places, x, y, bottom = [], GAP, GAP, GAP
    for card in cards:
        if x > GAP and x + card.width + GAP > PAGE_WIDTH:
            x, y = GAP, bottom
        places.append((x, y))
        x += card.width + GAP
        bottom = max(bottom, y + card.height + GAP)
    width = max(x + card.width for card, (x, _) in zip(cards, places)) + GAP
    page = Image.new("RGBA", (width, bottom), "#1B1740")
    for card, place in zip(cards, places):
        page.alpha_composite(card, place)
    return page.convert("RGB")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="the PNG to write")
    parser.add_argument("sheets", type=Path, nargs="+", help=".svg sheets or .py generators")
    parser.add_argument("--only", default="", metavar="REGEX", help="only sprites whose name matches")
    parser.add_argument("--cell", type=int, default=340, help="shrink sprites larger than this (default 340)")
    parser.add_argument("--background", default="#5B4F94", help="the colour behind each sprite")
    options = parser.parse_args()

    style = STYLE.read_text(encoding="utf-8")
    sprites = [sprite for path in options.sheets for sprite in read_sheet(path, style)
               if any(re.search(options.only, name) for name in sprite.names)]
    if not sprites:
        sys.exit("error: no sprites to draw")
    font = ImageFont.truetype(str(FONT), 15)
    with ThreadPoolExecutor(4) as pool:
        cards = list(pool.map(lambda sprite: draw_card(sprite, options.cell, options.background, font), sprites))
    lay_out(cards).save(options.out)
    print(f"{options.out}: {len(sprites)} sprites")


if __name__ == "__main__":
    try:
        main()
    except (ContentError, OSError) as error:
        sys.exit(f"error: {error}")
