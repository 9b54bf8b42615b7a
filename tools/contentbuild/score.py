"""Reads the step notation of sound recipes, such as "F5 - A5+C6 . | G5 - - ."."""

import re
from dataclasses import dataclass

PITCH = re.compile(r"([A-G])([#b]?)(\d)")
SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


@dataclass
class Note:
    frequency: float
    start: int
    steps: int = 1


def read_notes(text):
    """The notes, and the number of steps that the text lasts."""
    bars = [bar.split() for bar in text.split("|") if bar.strip()]
    for number, bar in enumerate(bars, 1):
        if len(bar) != len(bars[0]):
            raise ValueError(f"bar {number} has {len(bar)} steps, but the first has {len(bars[0])}")
    words = [word for bar in bars for word in bar]
    notes, sounding = [], []
    for step, word in enumerate(words):
        if word == "-":
            for note in sounding:
                note.steps += 1
        else:
            sounding = [] if word == "." else [Note(_frequency(name), step) for name in word.split("+")]
            notes += sounding
    return notes, len(words)


def _frequency(name):
    match = PITCH.fullmatch(name)
    if not match:
        raise ValueError(f"\"{name}\" is not a note")
    letter, accidental, octave = match.groups()
    return 440 * 2 ** (int(octave) - 4 + (SEMITONES_FROM_A[letter] + ACCIDENTALS[accidental]) / 12)
