"""The fighter's data files, each read once."""

import hashlib
from functools import cache
from pathlib import Path

from .. import svg
from ..jobs import SOURCES, read_json

FOLDER = SOURCES / "fighter"
MOVES = SOURCES / "moves.json"


@cache
def table(name):
    return read_json(FOLDER / f"{name}.json")


@cache
def moves():
    """The strikes by animation name."""
    return {move["animation"]: move for move in read_json(MOVES)}


@cache
def animations():
    """Every animation's duration, keys and hits. Those of a strike take their timing from the move table."""
    plain = {name: {**animation, "hits": []} for name, animation in table("motion/footwork").items()}
    keys = table("motion/strikes")
    strikes = {
        name: {"duration": move["duration"], "keys": keys[name], "hits": move["hits"]} for name, move in moves().items()
    }
    return {**plain, **strikes}


def _digest(files):
    return hashlib.sha1(b"".join(file.read_bytes() for file in sorted(files))).hexdigest()


@cache
def art_digest():
    drawings = [*FOLDER.rglob("*.svg"), *FOLDER.glob("*.json"), *FOLDER.glob("looks/*.json")]
    return _digest([*drawings, SOURCES / "kit" / "palettes.json", Path(svg.__file__)])


@cache
def motion_digest():
    return _digest([MOVES, *FOLDER.glob("motion/*.json")])
