"""Synthesises one note: decaying sine partials, plus a band of noise for knocks and breath."""

import zlib
from dataclasses import dataclass

import numpy as np

RATE = 44100
HIGHEST_PARTIAL_HZ = 14000
INAUDIBLE_AFTER = 7  # Decay times; the level has then fallen by 60 dB.


@dataclass(frozen=True)
class Instrument:
    """The fields are those of an entry in instruments.json; times are in seconds."""

    partials: list = ()  # [frequency ratio, gain, decay time]
    noise: list = None  # [width in octaves around the note, gain, decay time]
    attack: float = 0.002
    release: float = None  # Fades out over this long after the note ends; without it the note rings on.
    glide: list = None  # [semitones away at the start, time to settle]
    vibrato: list = None  # [depth in semitones, rate in Hz]

    def play(self, frequency, held):
        if self.release is None:
            length = INAUDIBLE_AFTER * max(voice[2] for voice in (*self.partials, self.noise) if voice)
        else:
            length = held + self.release
        time = np.arange(round(length * RATE)) / RATE

        phase = 2 * np.pi * np.cumsum(frequency * 2 ** (self._bend(time) / 12)) / RATE
        samples = np.zeros_like(time)
        for ratio, gain, decay in self.partials:
            if frequency * ratio < HIGHEST_PARTIAL_HZ:
                samples += gain * np.sin(ratio * phase) * np.exp(-time / decay)
        if self.noise:
            width, gain, decay = self.noise
            samples += gain * band_noise(len(time), frequency, width) * np.exp(-time / decay)
        return samples * _ramp(time / self.attack) * _ramp((length - time) / (self.release or length / 10))

    def _bend(self, time):
        semitones = np.zeros_like(time)
        if self.glide:
            semitones += self.glide[0] * np.exp(-time / self.glide[1])
        if self.vibrato:
            semitones += self.vibrato[0] * np.sin(2 * np.pi * self.vibrato[1] * time)
        return semitones


def band_noise(count, centre, octaves):
    """Noise of unit power around a frequency; the same arguments always give the same noise."""
    random = np.random.RandomState(zlib.crc32(f"{count} {centre:.1f}".encode()))
    frequencies = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    shape = np.exp(-(2 * np.log2(frequencies / centre) / octaves) ** 2)
    noise = np.fft.irfft(np.fft.rfft(random.standard_normal(count)) * shape, count)
    return noise / noise.std()


def _ramp(progress):
    return np.sin(np.clip(progress, 0, 1) * np.pi / 2) ** 2
