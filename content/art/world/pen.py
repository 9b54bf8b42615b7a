"""The pen of the generated sheets: shapes in the house style, as SVG text.

Solid shapes get the ink outline, one shade and one highlight, lit from the upper left. Coordinates are design pixels,
y down, with the sprite's pivot at the origin. Paths use absolute commands only.
"""

import itertools
import math

NIGHT, DUSK, PLUM, INK = "#1B1740", "#3A2C6E", "#7A4BB5", "#2A1B3D"
BRASS, COPPER, CREAM, WHITE = "#E0A23B", "#B8622F", "#FFF3D9", "#FFFFFF"
GLOW, ROSE, GREEN, RED = "#5FF2E0", "#FF7BAC", "#4CC463", "#FF6B57"
SLATE, SKY, ORCHID, SUN = "#8FA3BF", "#4AA8FF", "#C565F0", "#FFC83D"
WOOD, BARK, IRON, STONE, TEAL, LAMP = "#B97D4E", "#7C4A3A", "#565583", "#A79FCB", "#2FA7A0", "#FFE08A"

_ids = itertools.count()


def mix(a, b, t):
    channels = (int(a[i : i + 2], 16) * (1 - t) + int(b[i : i + 2], 16) * t for i in (1, 3, 5))
    return "#" + "".join(f"{round(c):02X}" for c in channels)


def join(*parts):
    """Flattens texts and nested sequences of texts."""
    return "".join(part if isinstance(part, str) else join(*part) for part in parts)


def polar(radius, degrees):
    """The point at an angle clockwise from straight up."""
    return round(radius * math.sin(math.radians(degrees)), 1), round(-radius * math.cos(math.radians(degrees)), 1)


def outline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def oval(x, y, rx, ry=None):
    arc = f"A{rx} {ry or rx} 0 1 1"
    return f"M{x - rx} {y}{arc} {x + rx} {y}{arc} {x - rx} {y}Z"


def rect(x, y, w, h, r=0):
    r = min(r, w / 2, h / 2)
    arc = f"A{r} {r} 0 0 1"
    right, low = x + w, y + h
    return (
        f"M{x + r} {y}H{right - r}{arc} {right} {y + r}V{low - r}{arc} {right - r} {low}"
        f"H{x + r}{arc} {x} {low - r}V{y + r}{arc} {x + r} {y}Z"
    )


def arch(x, y, w, h):
    """A round-topped opening whose sill is centred on (x, y)."""
    r = w / 2
    return f"M{x - r} {y}V{y - h + r}A{r} {r} 0 0 1 {x + r} {y - h + r}V{y}Z"


def spikes(x, y, r, count=5, inner=0.5):
    points = (polar(r * (inner if i % 2 else 1), i * 180 / count) for i in range(2 * count))
    return outline((x + px, y + py) for px, py in points)


def flat(d, colour, opacity=1):
    return f'<path d="{d}" fill="{colour}" opacity="{opacity}" fill-rule="evenodd"/>'


def line(d, colour=INK, width=4, opacity=1):
    return (
        f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def at(x, y, *parts, scale=1, turn=0, flip=False, opacity=1):
    transform = f"translate({x} {y}) rotate({turn}) scale({-scale if flip else scale} {scale})"
    return f'<g transform="{transform}" opacity="{opacity}">{join(parts)}</g>'


def mirrored(*parts):
    drawing = join(parts)
    return drawing + at(0, 0, drawing, flip=True)


def inside(d, *parts):
    name = f"clip{next(_ids)}"
    return f'<clipPath id="{name}"><path d="{d}" clip-rule="evenodd"/></clipPath><g clip-path="url(#{name})">{join(parts)}</g>'


def shape(d, colour, *pattern, depth=9, edge=6):
    """A solid. `pattern` is painted on it, and `depth` is the width of its shaded side."""
    rim, shade = depth * 0.35 + edge / 2, depth + edge / 2
    lit = flat(d, mix(colour, "#FFFBE8", 0.42)) + at(rim, rim, flat(d, colour))
    unshaded = at(-shade, -shade * 0.7, inside(d, at(shade, shade * 0.7, lit)))
    body = inside(d, flat(d, mix(colour, "#35185E", 0.3)), unshaded, pattern)
    return body + (line(d, INK, edge) if edge else "")


def box(x, y, w, h, colour, *pattern, r=6, edge=6):
    return shape(rect(x, y, w, h, r), colour, pattern, depth=min(14, min(w, h) * 0.16), edge=edge)


def ball(x, y, r, colour, *pattern, ry=None, edge=6):
    return shape(oval(x, y, r, ry), colour, pattern, depth=min(18, min(r, ry or r) * 0.24), edge=edge)


def dot(x, y, r, colour, opacity=1, ry=None):
    return flat(oval(x, y, r, ry), colour, opacity)


def poly(colour, *numbers, edge=6):
    return shape(outline(zip(numbers[::2], numbers[1::2])), colour, depth=6, edge=edge)


def star(x, y, r, colour=SUN, edge=4):
    return shape(spikes(x, y, r, 5, 0.53), colour, depth=r * 0.1, edge=edge)


def sparkle(x, y, r, colour=WHITE, opacity=1):
    return flat(spikes(x, y, r, 4, 0.3), colour, opacity)


def crescent(x, y, r, colour=SUN, edge=5):
    d = f"M{x + r * 0.3} {y - r * 0.95}A{r} {r} 0 1 0 {x + r * 0.95} {y + r * 0.3}A{r * 0.72} {r * 0.72} 0 0 1 {x + r * 0.3} {y - r * 0.95}Z"
    return shape(d, colour, depth=r * 0.1, edge=edge)


def rod(d, colour, width=10, edge=5):
    """A pipe, pole or rope along a path."""
    shine = at(-width * 0.15, -width * 0.17, line(d, mix(colour, WHITE, 0.4), width * 0.25))
    return line(d, INK, width + 2 * edge) + line(d, colour, width) + shine


def cog(x, y, r, teeth=10):
    steps = ((0.8, -0.32), (1, -0.18), (1, 0.18), (0.8, 0.32))
    points = (polar(r * k, (i + offset) * 360 / teeth) for i in range(teeth) for k, offset in steps)
    return outline((x + px, y + py) for px, py in points)


def gear(x, y, r, colour=BRASS, teeth=10):
    holes = [dot(x + px, y + py, r * 0.13, INK) for px, py in (polar(r * 0.49, a) for a in range(0, 360, 72))]
    return shape(cog(x, y, r, teeth), colour, holes, depth=r * 0.08, edge=5) + ball(x, y, r * 0.22, CREAM, edge=4)


def rivets(y, *xs, colour=CREAM):
    return join(dot(x, y, 4.5, INK) + dot(x - 0.5, y - 0.5, 2.5, colour) for x in xs)


def flame(x, y, size, colour=RED, core=SUN):
    tongue = "M0 0C-26 0 -26 -26 -12 -38Q-10 -28 -5 -28Q-8 -46 4 -58C6 -40 22 -36 21 -17Q19 0 0 0Z"
    return at(x, y, flat(tongue, colour), at(0, -2, flat(tongue, core), scale=0.6), scale=size)


def padlock():
    return [
        rod("M-18 -6V-24C-18 -50 18 -50 18 -24V-6", SLATE, 8), box(-32, -14, 64, 52, BRASS, r=12), dot(0, 6, 7, INK),
        line("M0 8V22", INK, 6)
    ]


def glow(x, y, r, colour=GLOW, opacity=0.6):
    name = f"glow{next(_ids)}"
    stops = join(
        f'<stop offset="{o}" stop-color="{colour}" stop-opacity="{opacity * k}"/>'
        for o, k in ((0, 1), (0.5, 0.5), (1, 0))
    )
    return f'<radialGradient id="{name}">{stops}</radialGradient>' + dot(x, y, r, f"url(#{name})")


def fade(d, *colours, opacity=1):
    """A top-to-bottom gradient."""
    name = f"fade{next(_ids)}"
    stops = join(f'<stop offset="{i / (len(colours) - 1)}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>' + flat(d, f"url(#{name})", opacity)


def bricks(x, y, w, h, size=36, opacity=0.22):
    course = size / 2
    rows = range(int(h / course) + 1)
    beds = join(f"M{x} {y + row * course}H{x + w}" for row in rows)
    joints = join(
        f"M{x + (i + row % 2 / 2) * size} {y + row * course}v{course}" for row in rows for i in range(int(w / size) + 1)
    )
    return line(beds + joints, INK, max(2.5, size / 22), opacity)


def shingles(x, y, w, h, size=28):
    rows, columns = range(int(h / size * 1.4) + 1), range(int(w / size) + 2)
    arcs = (
        f"M{x + (i - row % 2 / 2) * size} {y + row * size / 1.4}q{size / 2} {size * 0.7} {size} 0" for row in rows for i in columns
    )
    return line(join(arcs), INK, 2.5, 0.28)


def planks(x, y, w, h, size=22):
    return line(join(f"M{x + i * size} {y}v{h}" for i in range(1, int(w / size) + 1)), INK, 2.5, 0.3)


def washed(dark, light, *parts):
    """The drawing in two tones: black becomes `dark` and white `light`."""
    name = f"wash{next(_ids)}"
    rows = []
    for i in (1, 3, 5):
        low, high = int(dark[i : i + 2], 16) / 255, int(light[i : i + 2], 16) / 255
        rows += [(high - low) * weight for weight in (0.3, 0.59, 0.11)] + [0, low]
    values = " ".join(f"{v:.3f}" for v in rows) + " 0 0 0 1 0"
    matrix = f'<filter id="{name}" color-interpolation-filters="sRGB"><feColorMatrix values="{values}"/></filter>'
    return f'{matrix}<g filter="url(#{name})">{join(parts)}</g>'


def sprite(name, frame, *parts, **data):
    """A symbol. `frame` is (left, top, width, height) about the pivot; `data` becomes its data-* attributes."""
    left, top, w, h = frame
    attributes = join(f' data-{key}="{value}"' for key, value in data.items())
    pivot = f"{-left / w:.5f} {(top + h) / h:.5f}"
    return f'<symbol id="{name}" viewBox="0 0 {w} {h}" data-pivot="{pivot}"{attributes}>{at(-left, -top, parts)}</symbol>\n'


def square(size):
    return (-size / 2, -size / 2, size, size)


def print_sheet(*sprites, atlas=""):
    """`atlas` names the texture that all of the sheet's sprites share."""
    shared = f' data-atlas="{atlas}"' if atlas else ""
    print(f'<svg xmlns="http://www.w3.org/2000/svg"{shared}>\n{join(sprites)}</svg>')
