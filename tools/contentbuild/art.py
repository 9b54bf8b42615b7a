"""The stage that turns the sheets of content/art into atlases and their index."""

import json
import os
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor

from .atlas import opaque_inside, paint, plan_atlases, plan_shared
from .cache import code_digest, digest
from .errors import ContentError
from .files import read_text
from .raster import render_png
from .sheet import read_sheet

BUDGET_MIB = 96
ICON_SPRITE = "window_icon"
# The least width and height of an opaque middle that is worth recording.
OPAQUE_SIDE = 16


def build(source_dir, files, cache):
    art_dir = source_dir / "art"
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        groups = _read_groups(art_dir, files, pool)
        sprites = [sprite for members in groups.values() for sprite in members]
        _check_names(sprites)
        folders = {sprite: group for group, members in groups.items() for sprite in members}
        shared = _shared(groups)
        plans = {group: plan_atlases(group, members) for group, members in groups.items() if members}
        plans |= {name: plan_shared(name, members) for name, members in shared.items()}
        _check_budget(art_dir, plans)
        atlases = [atlas for plan in plans.values() for atlas in plan]

        raster_code, atlas_code = code_digest("raster"), code_digest("raster", "atlas")

        def draw(sprite):
            return cache.get(digest(raster_code, sprite.svg), lambda: render_png(sprite))

        def compose(atlas):
            layout = [(sprite.svg, x, y) for sprite, x, y in atlas.places]
            return cache.get(digest(atlas_code, atlas.size, atlas.border, layout), lambda: paint(atlas, pngs))

        def find_opaque(sprite):
            png = pngs[sprite]
            found = cache.get(digest(atlas_code, "opaque", png), lambda: json.dumps(opaque_inside(png)).encode())
            return json.loads(found)

        pngs = dict(zip(sprites, pool.map(draw, sprites)))
        outputs = {f"atlases/{atlas.name}": png for atlas, png in zip(atlases, pool.map(compose, atlases))}
        opaque = dict(zip(sprites, pool.map(find_opaque, sprites)))

    index = _index(atlases, folders, opaque)
    entries = ",\n".join(f"{json.dumps(name)}: {json.dumps(entry)}" for name, entry in index.items())
    outputs["sprites.json"] = f"{{\n{entries}\n}}\n".encode()
    outputs["texts/Sprites.txt"] = "".join(f"{name},{name}\n" for name in index).encode()
    outputs.update(("icon.png", pngs[sprite]) for sprite in sprites if ICON_SPRITE in sprite.names)
    return outputs


def _read_groups(art_dir, files, pool):
    """Sprites by their top folder, which names their atlases."""
    style = read_text(art_dir / "style.css") if art_dir / "style.css" in files else ""
    sheets = [path for path in files if path.suffix in (".svg", ".py")]
    groups = defaultdict(list)
    for path, sprites in zip(sheets, pool.map(lambda path: read_sheet(path, style), sheets)):
        group = art_dir.name if path.parent == art_dir else path.relative_to(art_dir).parts[0]
        groups[group] += sprites
    return groups


def _shared(groups):
    """Takes the sprites that name a data-atlas out of their folders' groups: {name: sprites}."""
    shared = defaultdict(list)
    for group, members in groups.items():
        for sprite in members:
            if sprite.atlas:
                shared[sprite.atlas].append(sprite)
        members[:] = [sprite for sprite in members if not sprite.atlas]
    clashes = [ContentError(members[0].source, f"data-atlas \"{name}\" is the name of a folder of art")
               for name, members in shared.items() if name in groups]
    ContentError.raise_all(clashes)
    return shared


def _check_names(sprites):
    homes, clashes = {}, []
    for sprite in sprites:
        for name in sprite.names:
            if name in homes:
                clashes.append(ContentError(sprite.source, f"the sprite \"{name}\" is already in {homes[name]}"))
            homes[name] = sprite.source
    ContentError.raise_all(clashes)


def _check_budget(art_dir, plans):
    mib = {group: sum(4 * atlas.size[0] * atlas.size[1] for atlas in plan) / 2**20 for group, plan in plans.items()}
    total = sum(mib.values())
    shares = ", ".join(f"{group} {share:.1f}" for group, share in mib.items())
    report = f"atlases take {total:.1f} of {BUDGET_MIB} MiB ({shares})"
    if total > BUDGET_MIB:
        raise ContentError(art_dir, f"{report}; lower the data-scale of large sprites")
    print(report)


def _index(atlases, folders, opaque):
    """Each sprite's place; one on a shared texture also names its top folder, the atlas that it belongs to. Where a
    sprite has an opaque middle big enough to hide something, its rectangle in the atlas is `Opaque`."""
    index = {}
    for atlas in atlases:
        for sprite, x, y in atlas.places:
            entry = {"Atlas": atlas.name, "Rect": [x, y, *sprite.raster_size], "Size": sprite.size,
                     "Pivot": sprite.pivot, "Slice": sprite.slice, "PixelsPerUnit": sprite.pixels_per_unit,
                     "Repeat": sprite.repeat}
            inside = opaque[sprite]
            if inside and min(inside[2:]) >= OPAQUE_SIDE:
                entry["Opaque"] = [x + inside[0], y + inside[1], *inside[2:]]
            if not atlas.name.startswith(folders[sprite] + "_"):
                entry["Folder"] = folders[sprite]
            index.update(dict.fromkeys(sprite.names, entry))
    return dict(sorted(index.items()))
