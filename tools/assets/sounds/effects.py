"""Sound effects: a few layers of notes, each a stroke or a run on one instrument."""

from . import mixing
from .instruments import note
from .waves import decibels, hertz

LEVEL = -17


def _notes(layer):
    pitches = layer["pitch"] if isinstance(layer["pitch"], list) else [layer["pitch"]]
    for index, pitch in enumerate(pitches):
        start = layer.get("at", 0) + index * layer.get("every", 0)
        yield start, note(layer["play"], hertz(pitch), layer.get("length", 0.2)), decibels(layer.get("level", 0))


def make(recipe):
    dry = mixing.mixed([each for layer in recipe["layers"] for each in _notes(layer)])
    signal = mixing.in_room(dry, recipe.get("room", 0.15))
    signal = mixing.looped(signal, recipe["loop"]) if "loop" in recipe else mixing.trimmed(signal)
    return mixing.as_wav(signal, mixing.momentary_loudness, LEVEL + recipe.get("level", 0))
