"""Shapes and cel shading for the cast. Coordinates are the rigs' own: design pixels, y up."""

import math
import re
import zlib
from dataclasses import dataclass

NIGHT, DUSK, PLUM, BRASS, COPPER = "#1B1740", "#3A2C6E", "#7A4BB5", "#E0A23B", "#B8622F"
PARCHMENT, INK, GLOW, ROSE, GO, WARN = "#FFF3D9", "#2A1B3D", "#5FF2E0", "#FF7BAC", "#4CC463", "#FF6B57"
SLATE, SKY, ORCHID, SUN, WHITE = "#8FA3BF", "#4AA8FF", "#C565F0", "#FFC83D", "#FFFFFF"
WOOD, STEEL = "#9A5F3A", "#C3D0E3"
ROUND = 'stroke-linecap="round" stroke-linejoin="round"'


@dataclass
class Art:
    """Markup, and points that enclose it."""

    svg: str
    points: list


def pairs(text):
    numbers = [float(n) for n in re.findall(r"-?\d*\.?\d+", text)]
    return list(zip(numbers[::2], numbers[1::2]))


def _text(*points):
    return " ".join(f"{x:.1f} {y:.1f}" for x, y in points)


def _between(a, b, t):
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def trace(path, steps=10):
    """Points along a path of absolute M, L, Q and C commands."""
    points = []
    for command, arguments in re.findall(r"([MLQC])([^MLQCZ]*)", path):
        given, order = pairs(arguments), {"Q": 2, "C": 3}.get(command)
        if not order:
            points += given
            continue
        for start in range(0, len(given), order):
            controls = [points[-1]] + given[start:start + order]
            for step in range(1, steps + 1):
                level = controls
                while len(level) > 1:
                    level = [_between(a, b, step / steps) for a, b in zip(level, level[1:])]
                points.append(level[0])
    return points


def _bounds(points, margin=0):
    xs, ys = zip(*points)
    return min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin


def _corners(points, margin):
    return [(x + dx, y + dy) for x, y in points for dx in (-margin, margin) for dy in (-margin, margin)]


def mix(colour, other, share):
    channels = (round(int(colour[i:i + 2], 16) * (1 - share) + int(other[i:i + 2], 16) * share) for i in (1, 3, 5))
    return "#" + "".join(f"{c:02X}" for c in channels)


def blob(text):
    """A smooth closed curve through the points."""
    p = pairs(text)
    path = "M" + _text(p[0])
    for i in range(len(p)):
        a, b, c, d = (p[(i + k) % len(p)] for k in (-1, 0, 1, 2))
        path += "C" + _text((b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6),
                            (c[0] - (d[0] - b[0]) / 6, c[1] - (d[1] - b[1]) / 6), c)
    return path + "Z"


def even(text):
    """A blob from its right half, whose first and last points lie on the axis."""
    half = pairs(text)
    return blob(_text(*half, *[(-x, y) for x, y in half[-2:0:-1]]))


def oval(x, y, rx, ry=None):
    ry = ry or rx
    kx, ky = rx * 0.5523, ry * 0.5523
    return "M" + _text((x + rx, y)) + "C" + _text(
        (x + rx, y + ky), (x + kx, y + ry), (x, y + ry), (x - kx, y + ry), (x - rx, y + ky), (x - rx, y),
        (x - rx, y - ky), (x - kx, y - ry), (x, y - ry), (x + kx, y - ry), (x + rx, y - ky), (x + rx, y)) + "Z"


def box(left, bottom, right, top, r=6):
    return (f"M{left + r} {bottom}L{right - r} {bottom}Q{right} {bottom} {right} {bottom + r}L{right} {top - r}"
            f"Q{right} {top} {right - r} {top}L{left + r} {top}Q{left} {top} {left} {top - r}"
            f"L{left} {bottom + r}Q{left} {bottom} {left + r} {bottom}Z")


def _ring(x, y, radii, count):
    angles = (2 * math.pi * i / count for i in range(count))
    return "M" + _text(*[(x + radii[i % len(radii)] * math.sin(a), y + radii[i % len(radii)] * math.cos(a))
                         for i, a in enumerate(angles)]) + "Z"


def star(x, y, r, tips=5, waist=0.52):
    return _ring(x, y, (r, r * waist), tips * 2)


def gear(x, y, r, teeth=8):
    return _ring(x, y, (r, r, r * 0.76, r * 0.76), teeth * 4)


def spaced(path, count):
    """Points at equal distances round a closed path."""
    points = trace(path, 24)
    points.append(points[0])
    lengths = [math.dist(a, b) for a, b in zip(points, points[1:])]
    step, ahead, found = sum(lengths) / count, 0.0, []
    for a, b, length in zip(points, points[1:], lengths):
        while ahead < length and len(found) < count:
            found.append(_between(a, b, ahead / length))
            ahead += step
        ahead -= length
    return found


def _edges(path, count):
    """Each stretch of an outline, with its outward normal (as long as the stretch)."""
    p = spaced(path, count)
    edges = list(zip(p, p[1:] + p[:1]))
    side = math.copysign(1, sum(a[0] * b[1] - b[0] * a[1] for a, b in edges))
    return [(a, b, (side * (b[1] - a[1]), side * (a[0] - b[0]))) for a, b in edges]


def _pushed(point, normal, share):
    return point[0] + normal[0] * share, point[1] + normal[1] * share


def fluffy(path, count, depth=0.42):
    """The outline as round scallops."""
    edges = _edges(path, count)
    return "M" + _text(edges[0][0]) + "".join(
        "C" + _text(_pushed(a, n, depth), _pushed(b, n, depth), b) for a, b, n in edges) + "Z"


def shaggy(path, count, depth=0.3):
    """The outline as tufts that hang downwards."""
    edges = _edges(path, count)
    result = "M" + _text(edges[0][0])
    for a, b, n in edges:
        bulge = _pushed(_between(a, b, 0.5), n, depth * 0.9)
        if b[1] < a[1]:
            result += "Q" + _text(bulge, _pushed(b, n, depth)) + "L" + _text(b)
        else:
            result += "L" + _text(_pushed(a, n, depth)) + "Q" + _text(bulge, b)
    return result + "Z"


def flat(path, colour, alpha=1):
    return Art(f'<path d="{path}" fill="{colour}" fill-opacity="{alpha}"/>', trace(path))


def line(path, colour=INK, width=6, alpha=1):
    return Art(f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{alpha}" {ROUND}/>',
               _corners(trace(path), width / 2))


def rod(path, colour, width, edge=6):
    """A stroke with an ink outline."""
    return group(line(path, INK, width + 2 * edge), line(path, colour, width))


def _name(prefix, text):
    return f"{prefix}{zlib.crc32(text.encode()):x}"


def clipped(path, *parts):
    name = _name("clip", path)
    return Art(f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{group(*parts).svg}</g>',
               trace(path))


def solid(path, colour, *markings, edge=8):
    """A shape in the house style: markings, a shade at the lower right, a lit rim at the upper left, an outline."""
    left, bottom, right, top = _bounds(trace(path))
    size = min(right - left, top - bottom)
    outside = box(round(left - size - 20), round(bottom - size - 20), round(right + size + 20), round(top + size + 20))

    def rim(offset, tone, alpha):
        return Art(f'<path d="{outside}{path}" fill-rule="evenodd" fill="{tone}" fill-opacity="{alpha}" '
                   f'transform="translate({offset * 0.8:.1f} {-offset:.1f})"/>', [])

    warm = int(colour[1:3], 16) > int(colour[5:7], 16) + 20
    shade = rim(-size * 0.11 - edge / 3, "#A8382E" if warm else "#2B1470", 0.27)
    light = rim(size * 0.025 + edge / 2, WHITE, 0.32)
    return group(flat(path, colour), clipped(path, *markings, shade, light), line(path, INK, edge) if edge else None)


def spots(text, colour, alpha=1):
    """Discs, from "x y radius" triples between commas."""
    return flat("".join(oval(*map(float, spot.split())) for spot in text.split(",")), colour, alpha)


def halo(x, y, r, colour, alpha=0.7):
    name = _name("halo", f"{x} {y} {r} {colour} {alpha}")
    stops = "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{alpha * share:.2f}"/>'
                    for at, share in ((0, 1), (0.4, 0.6), (0.75, 0.15), (1, 0)))
    return Art(f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="{x}" cy="{y}" r="{r}">{stops}</radialGradient>'
               f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#{name})"/>', _corners([(x, y)], r))


def wash(path, top, bottom):
    name = _name("wash", top + bottom)
    return Art(f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{bottom}"/><stop offset="1" stop-color="{top}"/>'
               f'</linearGradient><path d="{path}" fill="url(#{name})"/>', trace(path))


def twinkle(x, y, r, colour=WHITE):
    return flat(f"M{x} {y + r}Q{x} {y} {x + r} {y} {x} {y} {x} {y - r} {x} {y} {x - r} {y} {x} {y} {x} {y + r}Z", colour)


def group(*parts, at=(0, 0), turn=0, scale=1, about=(0, 0), alpha=1):
    """Parts together, scaled and turned about a point and then moved. None is skipped."""
    parts = [part for part in parts if part]
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    a, b, c, d = cos * sx, sin * sx, -sin * sy, cos * sy
    e, f = at[0] + about[0] - a * about[0] - c * about[1], at[1] + about[1] - b * about[0] - d * about[1]
    svg = "".join(part.svg for part in parts)
    if (a, b, c, d, e, f, alpha) != (1, 0, 0, 1, 0, 0, 1):
        svg = f'<g transform="matrix({a:.4f} {b:.4f} {c:.4f} {d:.4f} {e:.1f} {f:.1f})" opacity="{alpha}">{svg}</g>'
    return Art(svg, [(a * x + c * y + e, b * x + d * y + f) for part in parts for x, y in part.points])


def mirrored(*parts):
    return group(*parts, scale=(-1, 1))


def both(*parts):
    return group(*parts, mirrored(*parts))


def sprite(name, art, detail=1, frame=None, atlas=""):
    """A symbol cut to its art, or to a frame (left, bottom, right, top), with its pivot at the origin. Sprites
    that name one atlas share a texture."""
    left, bottom, right, top = frame or (round(edge) for edge in _bounds(art.points, 3))
    width, height = right - left, top - bottom
    shared = f' data-atlas="{atlas}"' if atlas else ""
    return (f'<symbol id="{name}" viewBox="0 0 {width} {height}" data-scale="{detail}" '
            f'data-pivot="{-left / width:.5f} {-bottom / height:.5f}"{shared}>'
            f'<g transform="matrix(1 0 0 -1 {-left} {top})">{art.svg}</g></symbol>')


def sprites(prefix, parts, detail=1, atlas=""):
    return [sprite(f"{prefix}_{name}", art, detail, atlas=atlas) for name, art in parts.items()]


def print_sheet(symbols, atlas=""):
    """`atlas` names the texture that all of the sheet's sprites share."""
    shared = f' data-atlas="{atlas}"' if atlas else ""
    print(f'<svg xmlns="http://www.w3.org/2000/svg"{shared}>', *symbols, "</svg>", sep="\n")
