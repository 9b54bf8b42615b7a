"""The game's one typeface, which comes from the fonts-dosis package."""

from pathlib import Path

FONT = Path("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf")
