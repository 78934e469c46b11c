"""The pictures of a comic and their places. Points are complex numbers, in pixels from the page's upper left corner."""

import cmath
import math
import textwrap
from dataclasses import dataclass
from functools import cache
from xml.sax.saxutils import escape

from .. import svg
from ..fighter import figure
from ..fighter.body import heading, solve
from ..fighter.motion import named_pose
from ..jobs import SOURCES, Job, read_json

PAGE = 1080 + 1920j
PAGE_WITH_BLEED = 1150 + 2000j
# Room round a panel for its border.
MARGIN = 10
# Where a stage's floor begins, in its own units.
STAGE_FLOOR = 195

LETTER_SIZE = 40
LEADING = 45
NOISE_SIZE = 130
# The average width of a capital, as a share of its size.
LETTER_WIDTH = 0.54
TAIL = 52
PLATE_HEIGHT = 116


@cache
def _table(name):
    return read_json(SOURCES / "comics" / f"{name}.json")


@dataclass(frozen=True)
class Piece:
    """One sprite: a drawing with its values, and its place on the page. `words` is what there is to read on it."""

    sprite: str
    drawing: str
    values: dict
    centre: complex
    size: complex
    words: str = ""

    def job(self):
        picture = svg.expand(f"comics/drawings/{self.drawing}.svg", self.values)
        return Job(f"textures/{self.sprite}.png", svg.rasterise, picture)


@dataclass(frozen=True)
class Step:
    """A panel and its lettering, in the order in which they appear. Without `seconds` it lasts as long as it reads."""

    pieces: list
    seconds: float | None


def _sized(sprite, drawing, centre, width, height, words="", **values):
    width, height = round(width), round(height)
    return Piece(sprite, drawing, {"w": width, "h": height, **values}, centre, complex(width, height), words)


def page():
    return _sized("comic/page", "page", PAGE / 2, PAGE_WITH_BLEED.real, PAGE_WITH_BLEED.imag)


class _Panel:
    """A panel of a story in its frame on the page."""

    def __init__(self, described, corners, belt):
        self.described, self.corners = described, corners
        xs, ys = zip(*corners)
        self.origin = complex(min(xs), min(ys))
        self.w, self.h = max(xs) - min(xs), max(ys) - min(ys)
        # Shots are measured in this, so that a fighter also fits across a tall panel.
        self.unit = min(self.h, 1.15 * self.w)
        self.shot = _table("shots")[described["shot"]]
        self.height = self.shot["height"] * self.unit
        slanted_bottom = (ys[2] + ys[3]) / 2 - min(ys)
        self.level = slanted_bottom - self.shot["level"] * self.unit
        self.cast = dict(self._actor(line, belt) for line in described.get("cast", []))

    def _actor(self, line, belt):
        name, pose, x, *manner = line.split()
        placing = {"x": float(x) * self.w, "facing": "left" if "left" in manner else "right"}
        return name, {"belt": f"belt_{belt}", **_table("cast")[name], **placing, "pose": pose,
                      "shadow": "shadow" in manner}

    def point(self, x, y):
        """The page's point at these shares of the panel's width and height."""
        return self.origin + complex(x * self.w, y * self.h)

    def face(self, name):
        actor = self.cast[name]
        anchor = self.origin + complex(actor["x"], self.level)
        if self.shot["anchor"] == "face":
            return anchor
        skull = solve(named_pose(actor["pose"])).parts["Skull"]
        face = (skull.position + figure.FACE * heading(skull.angle)) * self.height / figure.HEIGHT
        return anchor + complex(-face.real if actor["facing"] == "left" else face.real, -face.imag)

    def picture(self, sprite):
        zoom = self.unit / self.shot["view"]
        values = {
            "w": self.w,
            "h": self.h,
            "margin": MARGIN,
            "outline": " ".join(f"{x - self.origin.real:g},{y - self.origin.imag:g}" for x, y in self.corners),
            "map": self.described.get("map"),
            "burst": self.described.get("burst"),
            "span": self.w / zoom,
            "look_x": self.described.get("look", 0),
            "look_y": STAGE_FLOOR - (self.h / 2 - self.shot["horizon"] * self.unit) / zoom,
            "haze": self.shot["haze"],
            "anchor": self.shot["anchor"],
            "height": self.height,
            "level": self.level,
            "cast": list(self.cast.values()),
            "props": [
                {"name": name, "x": x * self.w, "y": y * self.h, "size": size}
                for name, x, y, size in self.described.get("props", [])
            ],
        }
        return Piece(sprite, "panel", values, self.point(0.5, 0.5), complex(self.w + 2 * MARGIN, self.h + 2 * MARGIN))


def _lettered(words, letters_per_line):
    """The values that lines.svg takes, and the size of the text, broken into lines of about equal length."""
    count = len(textwrap.wrap(words, letters_per_line))
    while letters_per_line > 12 and len(textwrap.wrap(words, letters_per_line - 1)) == count:
        letters_per_line -= 1
    lines = textwrap.wrap(words.upper(), letters_per_line)
    values = {"lines": [escape(line) for line in lines], "size": LETTER_SIZE, "leading": LEADING}
    return values, max(map(len, lines)) * LETTER_WIDTH * LETTER_SIZE, len(lines) * LEADING


def _caption(sprite, panel, words):
    values, width, height = _lettered(words, int((panel.w - 90) / (LETTER_WIDTH * LETTER_SIZE)))
    width, height = width + 64, height + 42
    centre = complex(*panel.corners[0]) + complex(width / 2 - 16, height / 2 - 16)
    return _sized(sprite, "caption", centre, width, height, words, **values)


def _bubble(sprite, panel, speaker, words, x, y):
    values, width, height = _lettered(words, max(14, round(math.sqrt(6.5 * len(words)))))
    rx, ry = width / 2 + 40, height / 2 + 30
    wanted = panel.point(x, y)
    centre = complex(min(max(wanted.real, rx + 16), PAGE.real - rx - 16), max(wanted.imag, ry + 16))
    angle = cmath.phase(panel.face(speaker) - centre)
    # The outline is close to a superellipse of the third power.
    edge = (abs(math.cos(angle) / rx) ** 3 + abs(math.sin(angle) / ry) ** 3) ** (-1 / 3)
    room = 2 * (TAIL + 14)
    shape = {"rx": rx, "ry": ry, "angle": math.degrees(angle), "reach": edge + TAIL}
    return _sized(sprite, "bubble", centre, 2 * rx + room, 2 * ry + room, words, **shape, **values)


def _noise(sprite, panel, word, x, y):
    width = len(word) * LETTER_WIDTH * NOISE_SIZE + 120
    return _sized(sprite, "noise", panel.point(x, y), width, width * 0.16 + NOISE_SIZE + 30, word=word, size=NOISE_SIZE)


def step(sprite, described, corners, belt):
    """The pieces of one panel of a story whose pupils wear `belt`. Their names begin with `sprite`."""
    panel = _Panel(described, corners, belt)
    pieces = [panel.picture(sprite)]
    if "noise" in described:
        pieces.append(_noise(f"{sprite}_noise", panel, *described["noise"]))
    if "caption" in described:
        pieces.append(_caption(f"{sprite}_caption", panel, described["caption"]))
    for index, line in enumerate(described.get("says", []), 1):
        pieces.append(_bubble(f"{sprite}_bubble{index}", panel, *line))
    if "plate" in described:
        x, y, width = described["plate"]
        pieces.append(_sized(f"{sprite}_plate", "plate", PAGE / 2 + complex(x, -y), width, PLATE_HEIGHT))
    return Step(pieces, described.get("seconds"))
