"""Oscillators, noise, filters and envelopes. A signal is an array of samples; times are seconds, pitches hertz."""

import numpy as np

RATE = 44100
TAU = 2 * np.pi
HIGHEST_PARTIAL = 12000
_SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def hertz(pitch):
    """The frequency of a note such as "F#4", or of a plain number."""
    if not isinstance(pitch, str):
        return pitch
    semitones = _SEMITONES[pitch[0]] + pitch.count("#") - pitch.count("b") + 12 * (int(pitch[-1]) - 4)
    return 440 * 2 ** (semitones / 12)


def decibels(level):
    """The factor that a level in decibels stands for."""
    return 10 ** (level / 20)


def times(length):
    return np.arange(round(length * RATE)) / RATE


def phase(frequencies):
    """The running phase of a pitch that changes from sample to sample."""
    return TAU * np.cumsum(frequencies) / RATE


def noise(time, seed=0):
    return np.random.default_rng(int(seed)).standard_normal(len(time))


def decay(time, seconds):
    """Falls by 60 dB in so many seconds."""
    return np.exp(-6.9 * time / seconds)


def envelope(time, attack, release):
    """Rises from silence, holds, and is silent again at the last sample."""
    rise = np.clip(time / attack, 0, 1)
    fall = np.clip((time[-1] - time) / release, 0, 1)
    return (np.sin(rise * np.pi / 2) * np.sin(fall * np.pi / 2)) ** 2


def modes(time, pitch, partials):
    """A struck body. Each partial is (ratio to the pitch, strength, seconds that it rings)."""
    audible = [partial for partial in partials if partial[0] * pitch < HIGHEST_PARTIAL]
    return sum(strength * np.sin(TAU * ratio * pitch * time) * decay(time, ring) for ratio, strength, ring in audible)


def held_tone(time, pitch, harmonics, vibrato=0.0, scoop=0.0):
    """A steady tone with the given strengths of harmonics. It slides up by `scoop`, and its vibrato sets in late."""
    cycle = np.linspace(0, TAU, 2049)
    audible = enumerate(harmonics[: int(HIGHEST_PARTIAL / pitch)], 1)
    shape = sum(strength * np.sin(number * cycle) for number, strength in audible)
    bend = vibrato * np.sin(TAU * 5.2 * time) * np.clip(time * 2.5 - 0.3, 0, 1) - scoop * decay(time, 0.25)
    return np.interp(phase(pitch * (1 + bend)) % TAU, cycle, shape)


def padded_size(length):
    """The transform size that holds so many samples."""
    return 1 << int(length).bit_length()


def filtered(signal, low=None, high=None):
    """What lies between two frequencies, falling off by 12 dB an octave outside them."""
    size = padded_size(len(signal) + RATE // 10)
    spectrum = np.fft.rfft(signal, size)
    frequencies = 1j * np.fft.rfftfreq(size, 1 / RATE)
    if low:
        ratio = frequencies / low
        spectrum *= ratio**2 / (ratio**2 + np.sqrt(2) * ratio + 1)
    if high:
        ratio = frequencies / high
        spectrum /= ratio**2 + np.sqrt(2) * ratio + 1
    return np.fft.irfft(spectrum, size)[: len(signal)]


def band_noise(time, low, high, seed=0):
    """Noise between two frequencies, at a strength of 1."""
    band = filtered(noise(time, seed), low, high)
    return band / band.std()


def gliding_noise(time, centres, width, seed=0):
    """A band of noise whose centre follows a curve."""
    angle = phase(centres)
    in_phase, quadrature = (band_noise(time, None, width, seed + offset) for offset in (0, 1))
    return in_phase * np.cos(angle) + quadrature * np.sin(angle)
