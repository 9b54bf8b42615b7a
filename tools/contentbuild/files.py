"""Reading sources and writing outputs."""

import json
import os
import uuid
from pathlib import Path

from .errors import ContentError


def files_under(folder):
    """Every file below the folder in a fixed order, without hidden files and Python's caches."""
    found = []
    for parent, folders, names in os.walk(folder):
        folders[:] = [name for name in folders if not name.startswith(".") and name != "__pycache__"]
        found += [Path(parent, name) for name in names if not name.startswith(".")]
    return sorted(found, key=str)


def read_text(path):
    try:
        return path.read_text(encoding="utf-8-sig")
    except UnicodeDecodeError as error:
        raise ContentError(path, f"not UTF-8: {error}") from None


def read_json(path):
    """Strict JSON: no key twice in an object, and no NaN or Infinity."""
    try:
        return json.loads(read_text(path), object_pairs_hook=_unique_keys, parse_constant=_refuse_constant)
    except ValueError as error:
        raise ContentError(path, f"bad JSON: {error}") from None


def _unique_keys(pairs):
    result = {}
    for key, value in pairs:
        if key in result:
            raise ValueError(f"the key \"{key}\" appears twice in one object")
        result[key] = value
    return result


def _refuse_constant(name):
    raise ValueError(f"{name} is not a number")


def write_if_changed(path, data):
    """Replaces the file in one step, so that no reader ever sees half of it."""
    if path.is_file() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{uuid.uuid4().hex}")
    draft.write_bytes(data)
    draft.replace(path)
