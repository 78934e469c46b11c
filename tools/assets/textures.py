"""Sprites: single SVG files, and families that draw one source many times with other values."""

from . import svg
from .jobs import SOURCES, Job, read_json

FOLDERS = ["textures", "vfx"]
FAMILY_SUFFIX = ".family.json"


def _family_jobs(file):
    folder = file.relative_to(SOURCES).parts[0]
    for family in read_json(file):
        for name, values in family["members"].items():
            picture = svg.expand(family["source"], {**family.get("values", {}), **values})
            yield Job(f"{folder}/{name}.png", svg.rasterise, picture)


def jobs():
    for file in sorted(file for folder in FOLDERS for file in (SOURCES / folder).rglob("*")):
        path = file.relative_to(SOURCES)
        if file.suffix == ".svg":
            yield Job(str(path.with_suffix(".png")), svg.rasterise, svg.expand(path))
        elif file.name.endswith(FAMILY_SUFFIX):
            yield from _family_jobs(file)
