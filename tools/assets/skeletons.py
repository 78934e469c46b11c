"""Skeletons that are written by hand in the game's own format."""

from .jobs import SOURCES, Job, as_json, read_json


def jobs():
    for file in sorted((SOURCES / "spine").rglob("*.json")):
        yield Job(str(file.relative_to(SOURCES)), as_json, read_json(file))
