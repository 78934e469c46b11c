"""Mixing: placing notes, the room, closing a loop, loudness and the WAV file."""

import io
import wave

import numpy as np

from .waves import RATE, band_noise, decay, decibels, envelope, filtered, padded_size, times

CEILING = decibels(-1)
KNEE = 0.55
ROOM_SECONDS = 1.5
MOMENT = RATE // 5
# Long signals are worked on in blocks of about this many samples, which is several times faster.
BLOCK = 60000


def _as_heard(signal):
    """The ear, and a phone's speaker, make little of deep bass."""
    return filtered(signal, low=120)


def average_loudness(signal):
    energy = sum(np.sum(_as_heard(signal[start : start + BLOCK]) ** 2) for start in range(0, len(signal), BLOCK))
    return np.sqrt(energy / len(signal))


def momentary_loudness(signal):
    """The loudness of the loudest fifth of a second."""
    energy = np.cumsum(np.pad(_as_heard(signal), MOMENT) ** 2)
    return np.sqrt(np.max(energy[MOMENT:] - energy[:-MOMENT]) / MOMENT)


def mixed(notes):
    """The sum of (start in seconds, signal, gain) triples."""
    placed = [(round(start * RATE), signal, gain) for start, signal, gain in notes]
    mix = np.zeros(max(start + len(signal) for start, signal, _ in placed))
    for start, signal, gain in placed:
        mix[start : start + len(signal)] += signal * gain
    return mix


def _convolved(signal, response):
    size = padded_size(BLOCK + len(response))
    spectrum = np.fft.rfft(response, size)
    result = np.zeros(len(signal) + size)
    for start in range(0, len(signal), BLOCK):
        result[start : start + size] += np.fft.irfft(np.fft.rfft(signal[start : start + BLOCK], size) * spectrum)
    return result[: len(signal) + len(response)]


def in_room(signal, wetness):
    """The signal with the reverberation of a hall, whose highs die before its lows, and without any rumble."""
    time = times(ROOM_SECONDS)
    echoes = band_noise(time, 200, 1800, 1) * decay(time, ROOM_SECONDS)
    echoes += 0.5 * band_noise(time, 1800, 6000, 2) * decay(time, ROOM_SECONDS / 2)
    echoes *= envelope(time, 0.03, 0.1)
    response = echoes * wetness * 0.5 / np.linalg.norm(echoes)
    response[0] = 1
    return _convolved(signal, filtered(response, low=40))


def looped(signal, seconds):
    """Wraps whatever rings past the end round to the start, so that the loop has no seam."""
    length = round(seconds * RATE)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)


def trimmed(signal):
    """Without its inaudible tail, and ending in silence."""
    end = np.flatnonzero(np.abs(signal) > np.abs(signal).max() * decibels(-56))[-1]
    return signal[:end] * envelope(times(end / RATE), 0.0005, 0.02)


def _limited(signal):
    """Bends the peaks above the knee so that none reaches the ceiling."""
    excess = np.maximum(np.abs(signal) - KNEE, 0)
    room = CEILING - KNEE
    return signal - np.sign(signal) * (excess - room * np.tanh(excess / room))


def as_wav(signal, loudness, level):
    """The mono 16-bit file of a signal, brought to a level in decibels by one of the two measures of loudness."""
    samples = _limited(signal * decibels(level) / loudness(signal))
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((1, 2, RATE, 0, "NONE", ""))
        writer.writeframes(np.round(samples * 32767).astype("<i2").tobytes())
    return file.getvalue()
