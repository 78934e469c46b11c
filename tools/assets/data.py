"""Assets that the game reads much as they are written: clips, particles, animators, materials and the font."""

from pathlib import Path

from .jobs import SOURCES, Job, as_json, copy_job, read_json

FOLDERS = ["animations", "animators", "atlases", "fonts", "materials", "particles"]
SET_SUFFIX = ".set.json"
FONT = Path("/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf")


def _merged(base, changes):
    """Objects merge key by key; anything else is replaced."""
    if not (isinstance(base, dict) and isinstance(changes, dict)):
        return changes
    return {**base, **{key: _merged(base.get(key), value) for key, value in changes.items()}}


def _resolved(name, members):
    member = dict(members[name])
    like = member.pop("like", None)
    return _merged(_resolved(like, members), member) if like else member


def completed(members):
    """The definitions of a set by name, each complete, without those that exist only to be copied."""
    return {name: _resolved(name, members) for name in members if not name.startswith("_")}


def read_set(file):
    return completed(read_json(file))


def jobs():
    yield copy_job("fonts/main.ttf", FONT)
    for file in sorted(file for folder in FOLDERS for file in (SOURCES / folder).rglob("*.json")):
        path = file.relative_to(SOURCES)
        if file.name.endswith(SET_SUFFIX):
            for name, definition in read_set(file).items():
                yield Job(f"{path.parts[0]}/{name}.json", as_json, definition)
        else:
            yield Job(str(path), as_json, read_json(file))
