"""Lays sprites out on textures and paints those textures."""

import io
from collections import Counter, defaultdict
from dataclasses import dataclass

import numpy as np
from PIL import Image

from .errors import ContentError
from .packing import extent, pack

MAX_SIDE = 2048
BORDER = 2
LARGE_PIXELS = 2**17
PAGE_PIXELS = 2**19


@dataclass(frozen=True)
class Atlas:
    name: str
    size: tuple
    border: int
    places: list  # (sprite, x, y), from the top left.


def plan_atlases(group, sprites):
    """Neighbours in a sheet share a small page, and a sprite that repeats or is large has its own texture, so that
    a screen loads little that it does not show."""
    pixels_so_far, neighbours, alone = Counter(), defaultdict(dict), []
    for sprite in sprites:
        width, height = sprite.raster_size
        if max(width, height) > MAX_SIDE:
            raise ContentError(sprite.source, f"\"{sprite.names[0]}\" is {width} x {height} pixels, over "
                                              f"the limit of {MAX_SIDE}; lower its data-scale")
        if sprite.repeat or width * height > LARGE_PIXELS or max(width, height) + 2 * BORDER > MAX_SIDE:
            alone.append(sprite)
        else:
            run = sprite.source, pixels_so_far[sprite.source] // PAGE_PIXELS
            neighbours[run][sprite] = (width + 2 * BORDER, height + 2 * BORDER)
            pixels_so_far[sprite.source] += width * height

    layouts = [(extent(page), BORDER, [(sprite, box.left + BORDER, box.top + BORDER) for sprite, box in page.items()])
               for padded in neighbours.values() for page in pack(padded, MAX_SIDE)]
    layouts += [(sprite.raster_size, 0, [(sprite, 0, 0)]) for sprite in alone]
    return [Atlas(f"{group}_{index}.png", *layout) for index, layout in enumerate(layouts)]


def plan_shared(name, sprites):
    """Sprites that are drawn together, from any sheet or folder and of any size, on one texture, so that a
    driver that binds one texture a call can draw them in one. Each lies at even texels of a texture of even
    sides, so that the smaller level of the texture halves each sprite's own pixels wherever it is packed."""
    padded = {sprite: tuple(_even(side + 2 * BORDER) for side in sprite.raster_size) for sprite in sprites}
    if max(max(size) for size in padded.values()) > MAX_SIDE or len(pages := pack(padded, MAX_SIDE)) > 1:
        raise ContentError(sprites[0].source, f"the sprites of data-atlas \"{name}\" do not fit one texture of "
                                              f"{MAX_SIDE} x {MAX_SIDE}; share it among fewer")
    places = [(sprite, box.left + BORDER, box.top + BORDER) for sprite, box in pages[0].items()]
    return [Atlas(f"{name}_0.png", extent(pages[0]), BORDER, places)]


def _even(number):
    return number + number % 2


def paint(atlas, pngs):
    """The atlas as a PNG, given {sprite: PNG}. Each sprite's edge pixels are repeated into its border."""
    page = Image.new("RGBA", atlas.size)
    border = atlas.border
    for sprite, x, y in atlas.places:
        pixels = np.array(Image.open(io.BytesIO(pngs[sprite])).convert("RGBA"))
        _bleed(pixels)
        extruded = np.pad(pixels, ((border, border), (border, border), (0, 0)), mode="edge")
        page.paste(Image.fromarray(extruded), (x - border, y - border))
    png = io.BytesIO()
    page.save(png, "PNG", compress_level=3)
    return png.getvalue()


def opaque_inside(png):
    """The largest rectangle of wholly opaque pixels that holds the sprite's middle, as [x, y, width, height] from
    its top left, or None. What is drawn beneath that part of the sprite never shows."""
    alpha = np.array(Image.open(io.BytesIO(png)).convert("RGBA"))[..., 3] == 255
    height, width = alpha.shape
    middle_x, middle_y = width // 2, height // 2
    if not alpha[middle_y, middle_x]:
        return None
    # Each row's run of opaque pixels through the middle column.
    left, right = np.zeros(height, int), np.full(height, -1)
    for row in range(height):
        if not alpha[row, middle_x]:
            continue
        gaps_left = np.flatnonzero(~alpha[row, :middle_x])
        gaps_right = np.flatnonzero(~alpha[row, middle_x:])
        left[row] = gaps_left[-1] + 1 if gaps_left.size else 0
        right[row] = middle_x + gaps_right[0] - 1 if gaps_right.size else width - 1
    # From each top row upwards of the middle, the rows below it that the run of all of them goes through.
    best, found = 0, None
    for top in range(middle_y, -1, -1):
        if right[top] < 0:
            break
        lefts = np.maximum.accumulate(left[top:])
        rights = np.minimum.accumulate(right[top:])
        broken = np.flatnonzero(rights < 0)
        end = broken[0] if broken.size else height - top
        areas = (rights[:end] - lefts[:end] + 1) * np.arange(1, end + 1)
        areas[: middle_y - top] = 0
        if areas.size and areas.max() > best:
            rows = int(areas.argmax())
            best = int(areas.max())
            found = [int(lefts[rows]), top, int(rights[rows] - lefts[rows] + 1), rows + 1]
    return found


def _bleed(pixels):
    """Gives clear pixels the colour of a drawn neighbour, or filtering would darken every soft edge."""
    words = pixels.view("<u4")[..., 0]
    coloured = pixels[..., 3] > 0
    for to, source in ((np.s_[1:], np.s_[:-1]), (np.s_[:-1], np.s_[1:]),
                       (np.s_[:, 1:], np.s_[:, :-1]), (np.s_[:, :-1], np.s_[:, 1:])):
        taking = coloured[source] & ~coloured[to]
        words[to][taking] = words[source][taking] & 0x00FFFFFF
        coloured[to] |= taking
