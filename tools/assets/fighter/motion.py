"""Poses, and the curves that run through an animation's key poses."""

from dataclasses import dataclass
from functools import cache

from .body import aimed
from .sources import animations, table

STANCE = "stance"
# These are directions, so they take the short way round from key to key.
DIRECTIONS = ("turn", "look")
# A limb arrives at its hit this many times faster than its average: it snaps rather than settles.
SNAP = 1.7
# The belt's ends trail the hips by this many seconds, and swing this many degrees for a unit of that lag.
TAIL_LAG = 0.09
TAIL_SWING = 9


@dataclass
class Key:
    at: float
    pose: dict
    snaps: bool


def named_pose(name):
    """A pose states how it differs from the one that it is `like`, or else from the stance."""
    pose = dict(table("motion/poses")[name])
    return pose if name == STANCE else {**named_pose(pose.pop("like", STANCE)), **pose}


def _key(source, hits):
    changes = dict(source)
    at = changes.pop("at")
    pose = {**named_pose(changes.pop("pose", STANCE)), **changes}
    if not isinstance(at, str):
        return Key(at, pose, snaps=False)
    moment, number = at.split()
    hit = hits[int(number) - 1]
    opens, closes = hit["window"]
    return Key({"hit": opens, "release": closes}[moment], aimed(pose, hit), snaps=moment == "hit")


@cache
def _keys(name):
    """An animation's keys, which begin and end in the stance."""
    animation = animations()[name]
    keys = [_key(source, animation["hits"]) for source in [{"at": 0}, *animation["keys"], {"at": 1}]]
    for before, key in zip(keys, keys[1:]):
        if key.at <= before.at:
            raise ValueError(f"{name}: the key at {key.at} does not come after the one at {before.at}")
        for channel in DIRECTIONS:
            key.pose[channel] -= 360 * round((key.pose[channel] - before.pose[channel]) / 360)
    return keys


def _tangent(before, after):
    """The slope at a key between two slopes. It never overshoots, so a planted foot stays planted."""
    return 2 * before * after / (before + after) if before * after > 0 else 0


def _curve(keys, index, values, at):
    """The value at a moment between the key of an index and the next."""

    def slope(i):
        return (values[i + 1] - values[i]) / (keys[i + 1].at - keys[i].at) if 0 <= i < len(keys) - 1 else 0

    span = keys[index + 1].at - keys[index].at
    t = (at - keys[index].at) / span
    leaving = _tangent(slope(index - 1), slope(index))
    arriving = SNAP * slope(index) if keys[index + 1].snaps else _tangent(slope(index), slope(index + 1))
    eased = values[index] + (values[index + 1] - values[index]) * t * t * (3 - 2 * t)
    return eased + span * t * (1 - t) * (leaving * (1 - t) - arriving * t)


def _blended(keys, at):
    index = max(i for i, key in enumerate(keys[:-1]) if key.at <= at)
    pose = {}
    for channel, first in keys[0].pose.items():
        values = [key.pose[channel] for key in keys]
        if isinstance(first, list):
            pose[channel] = [_curve(keys, index, component, at) for component in zip(*values)]
        else:
            pose[channel] = _curve(keys, index, values, at)
    return pose


def live_hits(name, at):
    return [hit for hit in animations()[name]["hits"] if hit["window"][0] <= at < hit["window"][1]]


def pose_at(name, at):
    """The pose of an animation at a fraction of its duration."""
    pose = _blended(_keys(name), at)
    earlier = _blended(_keys(name), max(at - TAIL_LAG / animations()[name]["duration"], 0))
    settled = min((1 - at) * 5, 1)
    pose["tails"] -= TAIL_SWING * settled * (pose["hips"][0] - earlier["hips"][0])
    for hit in live_hits(name, at):
        pose = aimed(pose, hit)
    return pose
