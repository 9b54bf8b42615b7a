"""Drawing helpers for the interface sheets. Shapes are path data; drawings are SVG text centred on the origin."""

import math
import zlib
from collections import namedtuple

Tone = namedtuple("Tone", "base light dark")

INK = "#2A1B3D"
BRASS = Tone("#F2B441", "#FFE39A", "#C9772F")
COPPER = Tone("#C9733A", "#EBA06A", "#934A2A")
WOOD = Tone("#A9683F", "#CF9260", "#77432F")
PAPER = Tone("#FFF3D9", "#FFFFFF", "#E3C592")
WHITE = Tone("#FFFFFF", "#FFFFFF", "#D5CFEA")
GLOW = Tone("#5FF2E0", "#DDFFF9", "#2BB5C8")
ROSE = Tone("#FF7BAC", "#FFC2DA", "#D14C8D")
GREEN = Tone("#5BD46B", "#B0F59F", "#2C9A55")
RED = Tone("#FF6B57", "#FFAD98", "#C93F48")
PLUM = Tone("#8E5BD0", "#BC92F0", "#613A9E")
DUSK = Tone("#4A3888", "#6F59B8", "#30245F")
SLATE = Tone("#8FA3BF", "#C9D7EA", "#62739A")
SKY = Tone("#4AA8FF", "#A5D9FF", "#2F6BC9")
ORCHID = Tone("#C565F0", "#E7B0FF", "#8C3FC4")
SUN = Tone("#FFC83D", "#FFF0A8", "#E58E26")
GLASS = Tone("#C4ECFA", "#FFFFFF", "#8DC0E6")
RARITIES = {"common": SLATE, "rare": SKY, "epic": ORCHID, "legendary": SUN}

_definitions = {}
_symbols = []


def _define(tag, attributes, content):
    name = f"d{zlib.crc32((tag + attributes + content).encode()):08x}"
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return f"url(#{name})"


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def box(x, y, w, h, r=8):
    return (f"M{x + r} {y}h{w - 2 * r}a{r} {r} 0 0 1 {r} {r}v{h - 2 * r}a{r} {r} 0 0 1 {-r} {r}"
            f"h{2 * r - w}a{r} {r} 0 0 1 {-r} {-r}v{2 * r - h}a{r} {r} 0 0 1 {r} {-r}Z")


def polar(radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    return round(radius * math.sin(math.radians(degrees)), 1), round(-radius * math.cos(math.radians(degrees)), 1)


def rounded(points, softness):
    """A polygon whose corners are cut back by a share of each side."""
    path = ""
    for index, (x, y) in enumerate(points):
        before, after = (f"{x + (px - x) * softness:.1f} {y + (py - y) * softness:.1f}"
                         for px, py in (points[index - 1], points[(index + 1) % len(points)]))
        path += f"{'L' if index else 'M'}{before}Q{x} {y} {after}"
    return path + "Z"


def spikes(count, outer, inner, softness=0.2):
    return rounded([polar(inner if i % 2 else outer, i * 180 / count) for i in range(2 * count)], softness)


def cog(teeth, outer, inner):
    step = 360 / teeth
    profile = ((inner, -0.3), (outer, -0.19), (outer, 0.19), (inner, 0.3))
    return rounded([polar(r, (i + turn) * step) for i in range(teeth) for r, turn in profile], 0.22)


def at(x, y, scale, *drawings, turn=0, flip=False):
    mirror = -scale if flip else scale
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({mirror} {scale})">{"".join(drawings)}</g>'


def faded(opacity, *drawings):
    return f'<g opacity="{opacity}">{"".join(drawings)}</g>'


def inside(path, *drawings):
    clip = _define("clipPath", "", f'<path d="{path}" clip-rule="evenodd"/>')
    return f'<g clip-path="{clip}">{"".join(drawings)}</g>'


def flat(path, colour, outline=0):
    return f'<path d="{path}" fill="{colour}" fill-rule="evenodd"/>' + (line(path, INK, outline) if outline else "")


def line(path, colour=INK, width=6):
    return f'<path d="{path}" class="line" stroke="{colour}" stroke-width="{width}"/>'


def solid(path, tone, *markings, outline=8, depth=1):
    """A shape lit from the upper left: highlight, base, shade, markings clipped to it, then the ink outline."""
    lit = inside(path, flat(path, tone.light), at(12 * depth, 19 * depth, 1, flat(path, tone.base)))
    body = inside(path, flat(path, tone.dark), at(-7 * depth, -11 * depth, 1, lit), *markings)
    return body + (line(path, INK, outline) if outline else "")


def tube(path, tone, width, outline=8):
    """An outlined stroke."""
    return (line(path, INK, width + 2 * outline) + line(path, tone.dark, width)
            + at(-width * 0.06, -width * 0.11, 1, line(path, tone.base, width * 0.74)))


def gloss(path, width=7):
    return faded(0.85, line(path, "#fff", width))


def fade_down(*colours):
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return _define("linearGradient", 'x2="0" y2="1"', stops)


def fade_out(colour):
    stops = ((0, 1), (0.3, 0.66), (0.65, 0.2), (1, 0))
    return _define("radialGradient", "",
                   "".join(f'<stop offset="{o}" stop-color="{colour}" stop-opacity="{a}"/>' for o, a in stops))


def washed(dark, light, drawing):
    """The drawing in two tones: black becomes `dark` and white `light`."""
    rows = []
    for i in (1, 3, 5):
        low, high = int(dark[i:i + 2], 16) / 255, int(light[i:i + 2], 16) / 255
        rows += [(high - low) * weight for weight in (0.3, 0.59, 0.11)] + [0, low]
    values = " ".join(f"{v:.3f}" for v in rows) + " 0 0 0 1 0"
    wash = _define("filter", 'color-interpolation-filters="sRGB"', f'<feColorMatrix values="{values}"/>')
    return f'<g filter="{wash}">{drawing}</g>'


def halo(x, y, radius, colour, opacity=0.8):
    return faded(opacity, flat(oval(x, y, radius), fade_out(colour)))


def rays(radius, colour, count=12):
    corners = ((polar(radius, i * 360 / count), polar(radius, (i + 0.45) * 360 / count)) for i in range(count))
    return flat("".join(f"M0 0L{a[0]} {a[1]}L{b[0]} {b[1]}Z" for a, b in corners), fade_out(colour))


def twinkle(x, y, radius, colour="#fff"):
    return at(x, y, radius / 10, flat("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z", colour))


def letters(text, x, y, size, colour="#fff", outline=14):
    """Text centred on x, with capitals centred on y."""
    place = (f'x="{x}" y="{y + size * 0.36:.1f}" font-family="Dosis" font-weight="800" font-size="{size}" '
             'text-anchor="middle"')
    edge = f'<text {place} stroke="{INK}" stroke-width="{outline}" stroke-linejoin="round">{text}</text>'
    return (edge if outline else "") + f'<text {place} fill="{colour}">{text}</text>'


def sprite(names, width, height, *drawings, zoom=1, **data):
    """Adds a sprite with the origin at its centre. Names after the first are aliases."""
    name, *aliases = names.split()
    if aliases:
        data["alias"] = " ".join(aliases)
    attributes = "".join(f' data-{key}="{value}"' for key, value in data.items())
    _symbols.append(f'<symbol id="{name}" viewBox="0 0 {width} {height}"{attributes}>'
                    f'{at(width / 2, height / 2, zoom, *drawings)}</symbol>')


def icon(names, size, *drawings, **data):
    """Adds a square sprite from drawings that fit within 100 of the origin."""
    sprite(names, size, size, *drawings, zoom=size / 200, **data)


def print_sheet():
    print('<svg xmlns="http://www.w3.org/2000/svg"><defs>', *_definitions.values(), "</defs>", *_symbols, "</svg>",
          sep="\n")
