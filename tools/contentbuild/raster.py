"""Draws a sprite's SVG."""

import subprocess

from .errors import ContentError


def render_png(sprite):
    result = subprocess.run(["rsvg-convert", "--format=png"], input=sprite.svg.encode(), capture_output=True)
    if result.returncode != 0:
        problem = result.stderr.decode(errors="replace").strip()
        raise ContentError(sprite.source, f"cannot draw \"{sprite.names[0]}\": {problem}")
    return result.stdout
