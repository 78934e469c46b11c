"""Tunes: written phrases put into a form, and a band that finds their chords and accompanies them."""

import random
import re

from . import mixing
from .instruments import note
from .waves import decibels, hertz

LEVEL = -20
BARS_PER_PHRASE = 4
SCALES = {
    "major": [0, 2, 4, 7, 9],
    "minor": [0, 3, 5, 7, 10],
    "suspended": [0, 2, 5, 7, 10],
    "yo": [0, 2, 5, 7, 9],
    "hirajoshi": [0, 2, 3, 7, 8],
    "in": [0, 1, 5, 7, 8],
    "kumoi": [0, 2, 3, 7, 9],
    "desert": [0, 1, 4, 7, 8],
    "dominant": [0, 4, 5, 7, 10],
}
# The signs of a melody from low to high: the octave below the key note, then "1" for the key note and upwards.
DEGREES = "abcde123456789"
SOFT_STROKE = -7


def _events(bars):
    """The (step, sign, steps held) of each note of some bars, where "-" holds a note and "." rests."""
    return [(found.start(), found[0][0], len(found[0])) for found in re.finditer(r"[^.-]-*", "".join(bars))]


def _semitones(sign, scale):
    octave, degree = divmod(DEGREES.index(sign), len(scale))
    return 12 * (octave - 1) + scale[degree]


def _chord_on(root, scale):
    """Root, middle note and fifth. Where the scale has no third over the root, a fourth or second stands in."""
    middle = next(step for step in (3, 4, 5, 2) if (root + step) % 12 in scale)
    return [root, root + middle, root + 7]


def _chord_under(bar, scale):
    """The chord that holds most of a bar's melody; the first beat counts extra, and the key's own chord wins a tie."""

    def fit(chord):
        tones = [tone % 12 for tone in chord]
        events = _events([bar])
        return sum(held + (step == 0) for step, sign, held in events if _semitones(sign, scale) % 12 in tones)

    roots = [root - 12 * (root > 6) for root in scale if (root + 7) % 12 in scale]
    return max((_chord_on(root, scale) for root in roots), key=fit)


def _bars(text, steps):
    bars = text.split()
    if BARS_PER_PHRASE % len(bars) or any(len(bar) != steps for bar in bars):
        raise ValueError(f'"{text}" is not one, two or four bars of {steps} steps')
    return bars * (BARS_PER_PHRASE // len(bars))


def _part(track, phrase, tune):
    """What a track plays during one phrase, as (step, pitch, steps held, level)."""
    scale, steps = SCALES[tune["scale"]], tune["steps"]
    melody = _bars(phrase, steps)
    key = hertz(tune["key"]) * 2 ** track.get("octave", 0)
    if "beat" in track:
        for step, sign, held in _events(_bars(track["beat"], steps)):
            yield step, hertz(track["pitch"]), held, 0 if sign == "x" else SOFT_STROKE
    elif "chord" in track:
        for step, sign, held in _events(_bars(track["chord"], steps)):
            octave, tone = divmod(int(sign) - 1, 3)
            yield step, key * 2 ** (octave + _chord_under(melody[step // steps], scale)[tone] / 12), held, 0
    else:
        for step, sign, held in _events(melody):
            yield step, key * 2 ** (_semitones(sign, scale) / 12), held, 0


def _notes(tune, step_seconds):
    """Every note of the tune, each a little off in time and strength, as players are."""
    chance = random.Random(0)
    for track in tune["band"].values():
        for index, name in enumerate(tune["form"]):
            if track.get("in", "x" * len(tune["form"]))[index] == ".":
                continue
            for step, pitch, held, level in _part(track, tune["phrases"][name], tune):
                start = (index * BARS_PER_PHRASE * tune["steps"] + step) * step_seconds + chance.uniform(0, 0.008)
                level += track.get("level", 0) - 1.5 * (step % 2) + chance.uniform(-1, 1)
                yield start, note(track["play"], pitch, held * step_seconds), decibels(level)


def make(tune):
    step_seconds = 30 / tune["tempo"]
    seconds = len(tune["form"]) * BARS_PER_PHRASE * tune["steps"] * step_seconds
    signal = mixing.in_room(mixing.mixed(_notes(tune, step_seconds)), tune["room"])
    return mixing.as_wav(mixing.looped(signal, seconds), mixing.average_loudness, LEVEL)
