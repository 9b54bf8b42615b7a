"""Fits rectangles on pages of little area, by tracking each page's largest free areas."""

import math
from collections import namedtuple

Box = namedtuple("Box", "left top right bottom")


def pack(sizes, side):
    """Takes {key: (width, height)}, none larger than a page, and gives one {key: Box} for each page."""
    widest = max(width for width, _ in sizes.values())
    tries = [_pack_at(sizes, width, side) for width in range(side, widest - 1, -side // 64)]
    return min(tries, key=lambda pages: (len(pages), sum(math.prod(extent(page)) for page in pages)))


def extent(page):
    return max(box.right for box in page.values()), max(box.bottom for box in page.values())


def _pack_at(sizes, width, height):
    pages = []
    for key, size in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0])):
        if not any(page.add(key, *size) for page in pages):
            pages.append(_Page(width, height))
            pages[-1].add(key, *size)
    return [page.boxes for page in pages]


class _Page:
    def __init__(self, width, height):
        self.boxes = {}
        self._free = [Box(0, 0, width, height)]

    def add(self, key, width, height):
        fitting = [area for area in self._free
                   if area.right - area.left >= width and area.bottom - area.top >= height]
        if not fitting:
            return False
        top, left = min((area.top, area.left) for area in fitting)
        box = self.boxes[key] = Box(left, top, left + width, top + height)
        untouched = [area for area in self._free if not _overlap(area, box)]
        pieces = {piece for area in self._free if _overlap(area, box) for piece in _around(area, box)}
        areas = untouched + list(pieces)
        self._free = untouched + [piece for piece in pieces
                                  if not any(area != piece and _contains(area, piece) for area in areas)]
        return True


def _overlap(a, b):
    return a.left < b.right and b.left < a.right and a.top < b.bottom and b.top < a.bottom


def _contains(a, b):
    return a.left <= b.left and a.top <= b.top and a.right >= b.right and a.bottom >= b.bottom


def _around(area, box):
    """What is left of the area on each side of the box."""
    sides = (area._replace(right=box.left), area._replace(left=box.right),
             area._replace(bottom=box.top), area._replace(top=box.bottom))
    return [side for side in sides if side.left < side.right and side.top < side.bottom]
