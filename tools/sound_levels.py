"""Prints each built sound's length, peak and RMS level, and the loudest that one effect gets over the music.

    /usr/bin/python3 tools/sound_levels.py build/release/content/sounds
"""

import pathlib
import sys
import wave

import numpy as np

MUSIC_PREFIX = "game_music"
OVERLAY_SECONDS = 20  # Of each loop, over which every effect is slid.
OVERLAY_STEP = 220  # Samples: 5 ms.


def read(path):
    with wave.open(str(path)) as sound:
        samples = np.frombuffer(sound.readframes(sound.getnframes()), dtype="<i2") / 32768
        return samples.reshape(-1, sound.getnchannels()), sound.getframerate()


def decibels(value):
    return 20 * np.log10(max(value, 1e-9))


def worst_overlay(effect, loops, rate):
    """The highest sample of the effect played over a loop, at whichever start is worst."""
    worst = 0
    for loop in loops:
        part = loop[:rate * OVERLAY_SECONDS]
        for start in range(0, len(part) - len(effect), OVERLAY_STEP):
            worst = max(worst, np.abs(part[start:start + len(effect)] + effect[:, None]).max())
    return worst


def main(folder):
    sounds = {path.stem: read(path) for path in sorted(pathlib.Path(folder).glob("*.wav"))}
    loops = [samples for name, (samples, _) in sounds.items() if name.startswith(MUSIC_PREFIX)]
    rms_levels, worst = [], (0, "")
    for name, (samples, rate) in sounds.items():
        rms = decibels(np.sqrt(np.mean(samples**2)))
        rms_levels.append(rms)
        print(f"{name:24} {len(samples) / rate:6.2f} s  peak {decibels(np.abs(samples).max()):6.1f} dBFS  rms {rms:6.1f} dBFS")
        if not name.startswith(MUSIC_PREFIX):
            worst = max(worst, (worst_overlay(samples[:, 0], loops, rate), name))
    print(f"median rms {np.median(rms_levels):.1f} dBFS; one effect over the music peaks at {decibels(worst[0]):.1f} dBFS ({worst[1]})")


if __name__ == "__main__":
    main(sys.argv[1])
