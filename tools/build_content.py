#!/usr/bin/python3
"""Builds the files that the game loads from their sources. See docs/content.md."""

import argparse
import sys
from pathlib import Path

from contentbuild.build import build


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source_dir", type=Path)
    parser.add_argument("out_dir", type=Path)
    options = parser.parse_args()
    errors = build(options.source_dir.resolve(), options.out_dir.resolve())
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
