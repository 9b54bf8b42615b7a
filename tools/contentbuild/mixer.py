"""Plays a recipe's tracks together in a room and brings the result to its level."""

from dataclasses import dataclass
from functools import cache

import numpy as np

from .instrument import RATE, band_noise
from .score import read_notes

ROOM_DELAY = 0.02
ROOM_BANDS = ((350, 1.0), (1100, 0.8), (3500, 0.45))  # Hz, and how long that band lingers.
TAIL_FLOOR = 0.003  # Of the peak; an effect ends where it stays below this.
FADE_OUT = 0.01


@dataclass(frozen=True)
class Track:
    instrument: str
    notes: list  # Lines of step notation, played one after the other.
    step: float  # In beats.
    volume: float = 1
    pan: float = 0


@dataclass(frozen=True)
class Recipe:
    about: str
    peak: float
    tracks: list
    tempo: float = 60  # So that a step is in seconds unless a tempo is given.
    reverb: list = None  # [amount, seconds]
    loop_beats: float = None
    drive: float = 0  # How hard the peaks are rounded off, so that the body is louder at the same peak.


def mix(recipe, instruments):
    """Samples by channel: stereo for a loop, mono for an effect."""
    beat = 60 / recipe.tempo
    channels = 2 if recipe.loop_beats else 1
    sounds = [sound for track in recipe.tracks
              for sound in _perform(track, instruments, beat, recipe.loop_beats, channels)]
    if not sounds:
        raise ValueError("it is silent")
    samples = np.zeros((channels, max(start + sound.shape[1] for start, sound in sounds)))
    for start, sound in sounds:
        samples[:, start:start + sound.shape[1]] += sound
    if recipe.reverb:
        samples = _reverberate(samples, *recipe.reverb)
    if not samples.any():
        raise ValueError("it is silent")
    samples = _wrap(samples, round(recipe.loop_beats * beat * RATE)) if recipe.loop_beats else _trim(samples)
    samples = samples / np.abs(samples).max()
    if recipe.drive > 0:
        samples = np.tanh(recipe.drive * samples)
    return samples * recipe.peak / np.abs(samples).max()


def _perform(track, instruments, beat, loop_beats, channels):
    """Yields (first sample, samples) for each note. In a loop, a short track repeats to fill it."""
    if track.instrument not in instruments:
        raise ValueError(f"there is no instrument \"{track.instrument}\"")
    notes, steps = read_notes("|".join(track.notes))
    rounds = loop_beats / (steps * track.step) if loop_beats else 1
    if abs(rounds - round(rounds)) > 1e-6:
        raise ValueError(f"the {track.instrument} track lasts {steps * track.step:g} beats, "
                         f"which does not divide the loop's {loop_beats}")
    angle = (track.pan + 1) * np.pi / 4
    gains = track.volume * np.array([np.cos(angle), np.sin(angle)] if channels == 2 else [1])
    step = track.step * beat

    @cache
    def play(frequency, held_steps):
        return np.outer(gains, instruments[track.instrument].play(frequency, held_steps * step))

    for first_step in range(0, round(rounds) * steps, steps):
        for note in notes:
            yield round((first_step + note.start) * step * RATE), play(note.frequency, note.steps)


def _reverberate(samples, amount, seconds):
    """Convolves each channel with its own dying noise, in which the highs die first."""
    time = np.arange(round(seconds * RATE)) / RATE
    length = samples.shape[1] + len(time)
    size = 1 << length.bit_length()
    channels = []
    for index, dry in enumerate(samples):
        room = sum(band_noise(len(time), centre + index, 2) * np.exp(-7 * time / (seconds * linger))
                   for centre, linger in ROOM_BANDS) * np.minimum(time / ROOM_DELAY, 1)
        wet = np.fft.irfft(np.fft.rfft(dry, size) * np.fft.rfft(room, size))[:length]
        level = amount * np.linalg.norm(dry) / (np.linalg.norm(wet) or 1)
        channels.append(np.pad(dry, (0, len(time))) + level * wet)
    return np.array(channels)


def _wrap(samples, length):
    """Folds whatever rings past the end onto the start, so the join is like any other moment."""
    padded = np.pad(samples, ((0, 0), (0, -samples.shape[1] % length)))
    return padded.reshape(len(samples), -1, length).sum(axis=1)


def _trim(samples):
    level = np.abs(samples).max(axis=0)
    end = np.flatnonzero(level > TAIL_FLOOR * level.max())[-1] + 1
    return samples[:, :end] * np.minimum(np.arange(end)[::-1] / (FADE_OUT * RATE), 1)
