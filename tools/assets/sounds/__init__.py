"""Sounds and tunes: synthesised from the recipes under assets/audio/, or copied where a recording lies there."""

from ..data import SET_SUFFIX, read_set
from ..jobs import SOURCES, Job, copy_job
from . import effects, tunes


def jobs():
    for file in sorted((SOURCES / "audio").glob("*.wav")):
        yield copy_job(f"audio/{file.name}", file)
    for file in sorted((SOURCES / "audio").glob(f"*{SET_SUFFIX}")):
        for name, recipe in read_set(file).items():
            yield Job(f"audio/{name}.wav", tunes.make if "tempo" in recipe else effects.make, recipe)
