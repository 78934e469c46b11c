"""The instruments. Each takes a pitch and the length of the note, and may ring on after it."""

from functools import cache

import numpy as np

from .mixing import momentary_loudness
from .waves import RATE, TAU, band_noise, decay, envelope, filtered, gliding_noise, held_tone, modes, phase, times

INSTRUMENTS = {}


def instrument(function):
    INSTRUMENTS[function.__name__] = function
    return function


@cache
def note(name, pitch, length):
    """One note. All are equally loud, so a recipe's levels alone decide the balance."""
    signal = INSTRUMENTS[name](pitch, length)
    signal = signal * envelope(times(len(signal) / RATE), 0.001, 0.015)
    return signal / momentary_loudness(signal)


def _string(pitch, length, ring, plucked_at, dullness):
    """A plucked string: the place of the pluck shapes the harmonics, and the higher ones die first."""
    time = times(length)
    partials = [
        (n * np.sqrt(1 + 0.00008 * n * n), np.sin(np.pi * n * plucked_at) / n**dullness, ring / n**0.7)
        for n in range(1, 15)
    ]
    pick = 0.05 * band_noise(time, 1200, 4000) * decay(time, 0.03)
    return (modes(time, pitch, partials) + pick) * envelope(time, 0.002, length / 3)


@instrument
def koto(pitch, length):
    return _string(pitch, length + 0.8, ring=2.6, plucked_at=0.14, dullness=1.25)


@instrument
def harp(pitch, length):
    return _string(pitch, length + 1.0, ring=3.0, plucked_at=0.3, dullness=1.8)


@instrument
def lute(pitch, length):
    """Pairs of strings, never quite in tune with each other."""
    return sum(_string(pitch * detune, length + 0.3, 1.3, 0.11, 1.1) for detune in (0.9985, 1.0015))


@instrument
def shamisen(pitch, length):
    return np.tanh(1.5 * _string(pitch, length + 0.25, ring=0.9, plucked_at=0.08, dullness=0.8))


@instrument
def bass(pitch, length):
    return _string(pitch, length + 0.08, ring=2.4, plucked_at=0.2, dullness=1.2)


@instrument
def guitar(pitch, length):
    """An overdriven root and fifth."""
    chord = sum(_string(pitch * ratio, length + 0.04, 2.5, 0.17, 1.2) for ratio in (1, 1.498))
    return filtered(filtered(np.tanh(7 * chord), 110, 2800), high=4500)


@instrument
def flute(pitch, length):
    time = times(length + 0.1)
    tone = held_tone(time, pitch, [1, 0.28, 0.16, 0.04, 0.02], vibrato=0.007, scoop=0.025)
    chiff = band_noise(time, pitch * 2, pitch * 5, pitch) * (0.02 + 0.14 * decay(time, 0.25))
    breath = 0.05 * gliding_noise(time, np.full(len(time), pitch), 50, pitch)
    swell = 0.8 + 0.2 * np.sin(np.pi * time / time[-1])
    return (tone + breath + chiff) * swell * envelope(time, 0.05, 0.14)


@instrument
def reed(pitch, length):
    time = times(length + 0.06)
    tone = held_tone(time, pitch, [1, 0.35, 0.6, 0.2, 0.25, 0.08, 0.07, 0.03], vibrato=0.008, scoop=0.035)
    return (tone + 0.02 * band_noise(time, 900, 2500)) * envelope(time, 0.04, 0.1)


def _ensemble(time, pitch, slope, spread, vibrato=0.0):
    """Three players of one note, of whom the middle one leads."""
    harmonics = [np.exp(-n * pitch / 4000) / n**slope for n in range(1, 25)]
    players = [(1 - spread, 0.4), (1, 1), (1 + spread * 1.3, 0.4)]
    return sum(level * held_tone(time, pitch * detune, harmonics, vibrato * detune) for detune, level in players)


@instrument
def accordion(pitch, length):
    time = times(length + 0.03)
    return _ensemble(time, pitch, slope=1.0, spread=0.005) * envelope(time, 0.03, 0.07)


@instrument
def strings(pitch, length):
    time = times(length + 0.4)
    return _ensemble(time, pitch, slope=1.3, spread=0.004, vibrato=0.003) * envelope(time, 0.3, 0.5)


@instrument
def horn(pitch, length):
    """Brass brightens as it swells."""
    time = times(length + 0.1)
    bright = _ensemble(time, pitch, slope=1.1, spread=0.002) * envelope(time, 0.14, 0.25)
    return (held_tone(time, pitch, [1, 0.5, 0.15]) + bright) * envelope(time, 0.035, 0.14)


@instrument
def synth(pitch, length):
    time = times(length + 0.06)
    bright = _ensemble(time, pitch, slope=0.9, spread=0.006) * decay(time, 0.7)
    return (0.6 * held_tone(time, pitch, [1, 0.2, 0.25, 0, 0.1], 0.004) + bright) * envelope(time, 0.005, 0.08)


@instrument
def marimba(pitch, length):
    return modes(times(length + 0.5), pitch, [(1, 1, 0.7), (4, 0.3, 0.2), (9.9, 0.06, 0.07)])


@instrument
def chime(pitch, length):
    partials = [(1, 1, 1), (2, 0.25, 0.6), (2.76, 0.22, 0.4), (5.4, 0.08, 0.2)]
    return modes(times(length), pitch, [(ratio, strength, ring * length) for ratio, strength, ring in partials])


@instrument
def bell(pitch, length):
    return chime(pitch, length + 1.6)


@instrument
def gong(pitch, length):
    """A hum with beating overtones, and a shimmer that blooms after the stroke."""
    time = times(length)
    hum = [(1, 1), (1.012, 0.5), (1.52, 0.5), (2.01, 0.6), (2.47, 0.45), (2.98, 0.4), (3.63, 0.3), (4.2, 0.25)]
    body = modes(time, pitch, [(ratio, strength, 1.2 * length / ratio**0.4) for ratio, strength in hum])
    ratios = np.random.default_rng(3).uniform(4, 22, 28)
    shimmer = modes(time, pitch, [(ratio, 0.5 / ratio, length) for ratio in ratios])
    return (body + shimmer * (1.3 - decay(time, 0.6))) * envelope(time, 0.003, length / 4)


def _skin(time, pitch, drop, ring):
    """A drum's skin, whose pitch falls as it relaxes."""
    angle = phase(pitch * (1 + drop * decay(time, 0.14)))
    overtones = [(1, 1), (1.59, 0.5), (2.14, 0.35), (2.65, 0.22), (3.5, 0.12)]
    return sum(strength * np.sin(ratio * angle) * decay(time, ring / ratio) for ratio, strength in overtones)


@instrument
def taiko(pitch, _length):
    time = times(0.9)
    return np.tanh(1.3 * _skin(time, pitch, 0.5, 0.9)) + 0.22 * band_noise(time, 250, 1500) * decay(time, 0.09)


@instrument
def handdrum(pitch, _length):
    time = times(0.3)
    return _skin(time, pitch, 0.12, 0.3) + 0.2 * band_noise(time, 1200, 4500) * decay(time, 0.04)


@instrument
def thump(pitch, length):
    """A blow on a body. It is driven hard, so that a phone's small speaker has harmonics to play."""
    time = times(length)
    body = np.sin(phase(pitch * (1 + 2.2 * decay(time, 0.09)))) * decay(time, length)
    return np.tanh(2.5 * body + 0.6 * band_noise(time, 200, 900, pitch) * decay(time, length / 2.5))


@instrument
def slap(pitch, length):
    time = times(length)
    return band_noise(time, pitch / 2, pitch * 1.5, pitch) * decay(time, length)


@instrument
def snare(pitch, _length):
    time = times(0.25)
    return _skin(time, pitch, 0.2, 0.15) + 0.6 * band_noise(time, 1200, 6000) * decay(time, 0.24)


@instrument
def shaker(pitch, _length):
    time = times(0.1)
    return band_noise(time, pitch, pitch * 1.5) * envelope(time, 0.008, 0.01) * decay(time, 0.12)


@instrument
def wood(pitch, _length):
    time = times(0.14)
    knock = modes(time, pitch, [(1, 1, 0.13), (2.3, 0.4, 0.06), (3.9, 0.2, 0.035)])
    return knock + 0.15 * band_noise(time, pitch, pitch * 4) * decay(time, 0.015)


def _air(pitch, length, octaves, loudest_at):
    """Rushing air. `octaves` are the start, peak and end of its glide around the pitch."""
    time = times(length)
    course = [0, loudest_at * length, length]
    centres = pitch * 2 ** np.interp(time, course, octaves)
    rush = gliding_noise(time, centres, pitch / 4, pitch) + 0.4 * gliding_noise(time, centres * 2.3, pitch / 2)
    return rush * np.interp(time, course, [0, 1, 0]) ** 2


@instrument
def whoosh(pitch, length):
    return _air(pitch, length, [-1.2, 0.5, -1], loudest_at=0.35)


@instrument
def riser(pitch, length):
    return _air(pitch, length, [-1.5, 0.8, 1], loudest_at=0.85)


@instrument
def bubble(pitch, length):
    time = times(length)
    return np.sin(phase(pitch * (1 + 1.6 * time / length))) * decay(time, length * 1.2)


@instrument
def crackle(pitch, length):
    """Sparse pops, as of burning wood or falling gravel."""
    time = times(length)
    chance = np.random.default_rng(int(pitch))
    pops = (chance.random(len(time)) < 0.0012) * chance.uniform(-1, 1, len(time))
    return np.convolve(pops, slap(pitch, 0.012))[: len(time)] * envelope(time, 0.01, length / 2)


@instrument
def creak(pitch, length):
    """A hinge that sticks and slips ever faster."""
    time = times(length)
    slips = np.diff(phase(45 + 90 * time / length) // TAU, prepend=0)
    return np.convolve(slips, wood(pitch, 0)[:600])[: len(time)] * envelope(time, length / 4, length / 4)
