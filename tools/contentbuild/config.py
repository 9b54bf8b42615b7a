"""The stage that gathers content/config, one key a file, into the built-in title data."""

import json

from .errors import ContentError
from .files import read_json, read_text


def build(_source_dir, files, _cache):
    values, homes = {}, {}
    for path in files:
        if path.stem in homes:
            raise ContentError(path, f"the key \"{path.stem}\" is already defined by {homes[path.stem]}")
        homes[path.stem] = path
        values[path.stem] = _value_text(path)
    return {"texts/TitleData.txt": json.dumps(values, ensure_ascii=False, indent=0).encode()}


def _value_text(path):
    if path.suffix == ".json":
        return json.dumps(read_json(path), ensure_ascii=False, separators=(",", ":"))
    if path.suffix == ".txt":
        return read_text(path).strip()
    raise ContentError(path, "a configuration file must end in .json or .txt")
