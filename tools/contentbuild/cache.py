"""Keeps slow results under a hash of everything that went into them."""

import hashlib
import os
from pathlib import Path

from .files import write_if_changed


def digest(*ingredients):
    return hashlib.sha256(repr(ingredients).encode()).hexdigest()


def code_digest(*modules):
    """Changes whenever one of these modules of the build does."""
    return digest(*((Path(__file__).parent / f"{module}.py").read_bytes() for module in modules))


class Cache:
    """Safe to share between checkouts that build at the same time, and to delete."""

    def __init__(self, default_parent):
        parent = os.environ.get("MOONMILL_CONTENT_CACHE") or os.environ.get("CCACHE_DIR") or default_parent
        self._folder = Path(parent) / "content-cache"

    def get(self, key, make):
        path = self._folder / key[:2] / key[2:]
        if path.is_file():
            return path.read_bytes()
        data = make()
        write_if_changed(path, data)
        return data
