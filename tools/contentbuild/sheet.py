"""Splits an SVG sheet into sprites, each a self-contained SVG document."""

import copy
import json
import math
import re
import subprocess
import sys
from dataclasses import dataclass
from xml.etree import ElementTree

from .errors import ContentError

SVG_NAMESPACE = "http://www.w3.org/2000/svg"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
REFERENCE = re.compile(r"""href="#([^"]+)"|url\((?:'|"|&quot;)?#([^)'"&]+)""")


@dataclass(frozen=True)
class Sprite:
    names: tuple  # Its own name, then its aliases.
    source: str
    svg: str
    size: tuple
    raster_size: tuple
    pivot: tuple
    slice: tuple
    pixels_per_unit: float
    repeat: bool
    atlas: str  # The name of the texture that it shares with the sprites drawn with it, or "".


def read_sheet(path, style):
    """The sprites of an .svg sheet, or of the sheet that a .py generator prints."""
    text = _run_generator(path) if path.suffix == ".py" else path.read_bytes()
    if path.suffix == ".py" and not text.strip():
        return []  # A module that generators import.
    try:
        root = ElementTree.fromstring(text.strip())
    except ElementTree.ParseError as error:
        raise ContentError(path, f"bad SVG: {error}") from None
    sheet = _Sheet(path, root, style)
    sprites = []
    for symbol in root.findall("symbol"):
        try:
            sprites += sheet.sprites_of(symbol)
        except ValueError as error:
            raise ContentError(path, f"symbol \"{symbol.get('id', '')}\": {error}") from None
    return sprites


def _run_generator(path):
    result = subprocess.run([sys.executable, "-B", path.name], cwd=path.parent, capture_output=True)
    if result.returncode != 0:
        raise ContentError(path, "the generator failed:\n" + result.stderr.decode(errors="replace"))
    return result.stdout


class _Sheet:
    def __init__(self, path, root, style):
        for element in root.iter():
            element.tag = element.tag.removeprefix(f"{{{SVG_NAMESPACE}}}")
            element.tail = element.tail if element.tail and element.tail.strip() else None
            if XLINK_HREF in element.attrib:
                element.set("href", element.attrib.pop(XLINK_HREF))
        self._path = path
        # The root may name the atlas of all its symbols.
        self._atlas = root.get("data-atlas", "")
        self._by_id = {element.get("id"): element for element in root.iter() if "id" in element.attrib}
        css = ElementTree.Element("style")
        css.text = style + "".join(element.text or "" for element in root.iter("style"))
        self._style = _markup(css)

    def sprites_of(self, symbol):
        if not symbol.get("id"):
            raise ValueError("it needs an id")
        view_box = _numbers(symbol, "viewBox", 4)
        (scale,) = _numbers(symbol, "data-scale", 1, "1")
        (pixels_per_unit,) = _numbers(symbol, "data-ppu", 1, "100")
        size = view_box[2:]
        if min(*size, scale, pixels_per_unit) <= 0:
            raise ValueError("its size, data-scale and data-ppu must be above 0")
        borders = _numbers(symbol, "data-slice", 4, "0 0 0 0")
        width, height = (math.ceil(side * scale) for side in size)
        opening = (f'<svg xmlns="{SVG_NAMESPACE}" width="{width}" height="{height}" '
                   f'viewBox="{symbol.get("viewBox")}" preserveAspectRatio="none">')

        sprites = []
        aliases = symbol.get("data-alias", "").split()
        for name, values in _variants(symbol).items():
            sprites.append(Sprite(
                names=(name, *(_fill_in(alias, values) for alias in aliases)),
                source=str(self._path),
                svg=f"{opening}{self._drawing(symbol, values)}</svg>",
                size=size,
                raster_size=(width, height),
                pivot=_numbers(symbol, "data-pivot", 2, "0.5 0.5"),
                slice=borders,
                pixels_per_unit=pixels_per_unit,
                repeat=symbol.get("data-repeat", "0") not in ("0", "false"),
                atlas=_atlas_name(symbol, self._atlas)))
        return sprites

    def _drawing(self, symbol, values):
        """The symbol with only the definitions it reaches, so that other edits leave its raster cached."""
        group = copy.copy(symbol)
        group.tag = "g"
        group.attrib = {key: value for key, value in symbol.attrib.items()
                        if key not in ("id", "viewBox") and not key.startswith("data-")}
        body = _fill_in(_markup(group), values)
        definitions = {}
        pending = [body, self._style]
        while pending:
            for used, painted in REFERENCE.findall(pending.pop()):
                name = used or painted
                if name not in self._by_id:
                    raise ValueError(f"nothing in the sheet has the id \"{name}\"")
                if name not in definitions and f' id="{name}"' not in body:
                    definitions[name] = _fill_in(_markup(self._by_id[name]), values)
                    pending.append(definitions[name])
        return f"{self._style}<defs>{''.join(definitions.values())}</defs>{body}"


def _markup(element):
    return ElementTree.tostring(element, encoding="unicode")


def _fill_in(text, values):
    for key, value in values.items():
        text = text.replace(f"{{{key}}}", str(value))
    return text


def _variants(symbol):
    if "data-variants" not in symbol.attrib:
        return {symbol.get("id"): {}}
    try:
        variants = json.loads(symbol.get("data-variants"))
    except json.JSONDecodeError as error:
        raise ValueError(f"data-variants is bad JSON: {error}") from None
    if not isinstance(variants, dict) or not all(isinstance(values, dict) for values in variants.values()):
        raise ValueError("data-variants must map each sprite name to an object of values")
    return variants


def _atlas_name(symbol, sheet_default):
    name = symbol.get("data-atlas", sheet_default)
    if name and not re.fullmatch(r"[a-z][a-z0-9_]*", name):
        raise ValueError("data-atlas must be lower-case letters, digits and underscores")
    if name and symbol.get("data-repeat", "0") not in ("0", "false"):
        raise ValueError("a sprite that repeats has a texture of its own, so it takes no data-atlas")
    return name


def _numbers(symbol, attribute, count, default=""):
    try:
        numbers = [float(word) for word in symbol.get(attribute, default).replace(",", " ").split()]
    except ValueError:
        numbers = []
    if len(numbers) != count:
        raise ValueError(f"{attribute} needs {count} number(s)")
    return tuple(int(number) if number.is_integer() else number for number in numbers)
