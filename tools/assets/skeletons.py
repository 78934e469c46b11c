"""Skeletons that are written by hand in the game's own format."""

from . import svg
from .data import SET_SUFFIX, completed, read_set
from .jobs import SOURCES, Job, as_json, read_json


def _filled(node, values):
    """A part of a skeleton with its expressions worked out. An object's "values" hold for all that is in it."""
    if isinstance(node, dict):
        own = node.get("values", {})
        values = {**values, **{name: _filled(value, {**values, **own}) for name, value in own.items()}}
        return {key: _filled(value, values) for key, value in node.items() if key != "values"}
    if isinstance(node, list):
        return [_filled(item, values) for item in node]
    return svg.value_of(node, values) if isinstance(node, str) and "{{" in node else node


def expand(source):
    """The skeleton as the game reads it."""
    sets = {key: completed(source[key]) for key in ("skins", "animations") if key in source}
    return _filled({**source, **sets}, {})


def jobs():
    for file in sorted((SOURCES / "spine").rglob("*.json")):
        if file.name.endswith(SET_SUFFIX):
            for name, source in read_set(file).items():
                yield Job(f"spine/{name}.json", as_json, expand(source))
        else:
            yield Job(str(file.relative_to(SOURCES)), as_json, expand(read_json(file)))
