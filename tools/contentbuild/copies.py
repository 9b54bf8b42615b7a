"""The stage for what the game reads as it is: scenes, prefabs, settings, skeletons and the font."""

from .errors import ContentError
from .files import read_json
from .font import FONT


def build(source_dir, files, _cache):
    if not FONT.is_file():
        raise ContentError(FONT, "missing; install the package fonts-dosis")
    outputs = {f"fonts/{FONT.name}": FONT.read_bytes()}
    for path in files:
        if path.suffix == ".json":
            read_json(path)
        outputs[path.relative_to(source_dir).as_posix()] = path.read_bytes()
    return outputs
