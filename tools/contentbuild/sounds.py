"""The stage that synthesises the recipes of content/sounds into WAV files."""

import io
import os
import re
import wave
from concurrent.futures import ThreadPoolExecutor

import numpy as np

from .cache import code_digest, digest
from .errors import ContentError
from .files import read_json
from .instrument import RATE, Instrument
from .mixer import Recipe, Track, mix

INSTRUMENTS_FILE = "instruments.json"
HIGHEST_PEAK = 0.9  # Leaves room for the overshoot of resampling.
LOWEST_RMS = 0.005


def build(source_dir, files, cache):
    instruments_path = source_dir / "sounds" / INSTRUMENTS_FILE
    recipes = [path for path in files if path != instruments_path]
    if not recipes:
        return {}
    instruments = {name: _record(Instrument, fields, instruments_path)
                   for name, fields in read_json(instruments_path).items()}
    code = code_digest("sounds", "mixer", "score", "instrument")

    def synthesise(path):
        if path.parent != instruments_path.parent or path.suffix != ".json":
            raise ContentError(path, "a recipe must be a .json file directly in the sounds folder")
        fields = read_json(path)
        tracks = [_record(Track, track, path) for track in fields.get("Tracks", [])]
        recipe = _record(Recipe, {**fields, "Tracks": tracks}, path)
        played = [instruments.get(track.instrument) for track in tracks]
        try:
            return cache.get(digest(code, recipe, played), lambda: _wav(_checked(mix(recipe, instruments))))
        except (ValueError, TypeError, ZeroDivisionError) as error:
            raise ContentError(path, error) from None

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return {f"sounds/{path.stem}.wav": wav for path, wav in zip(recipes, pool.map(synthesise, recipes))}


def _record(kind, fields, path):
    """Fills a dataclass from a JSON object, whose "LoopBeats" is its loop_beats."""
    try:
        return kind(**{re.sub(r"\B(?=[A-Z])", "_", key).lower(): value for key, value in fields.items()})
    except TypeError as error:
        raise ContentError(path, error) from None


def _checked(samples):
    if not np.sqrt(np.mean(samples**2)) >= LOWEST_RMS:
        raise ValueError("it is silent, or too quiet to hear")
    if np.abs(samples).max() > HIGHEST_PEAK + 1e-9:
        raise ValueError(f"it clips; keep Peak at or below {HIGHEST_PEAK}")
    return samples


def _wav(samples):
    data = io.BytesIO()
    with wave.open(data, "wb") as wav:
        wav.setnchannels(len(samples))
        wav.setsampwidth(2)
        wav.setframerate(RATE)
        wav.writeframes(np.round(samples.T * 32767).astype("<i2").tobytes())
    return data.getvalue()
