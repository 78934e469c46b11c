"""SVG sources: the small template language described in docs/assets.md, and rasterising."""

import hashlib
import json
import math
import random
import re
import subprocess
from functools import cache

from .jobs import SOURCES, read_json

_EXPRESSION = re.compile(r"\{\{(.+?)\}\}", re.S)
_ATTRIBUTE = re.compile(r'([\w-]+)="([^"]*)"')
_DIRECTIVE = re.compile(
    r'<(/?)(include|place|embed|repeat|if|tint|default|let|fighter)\b((?:\s+[\w-]+="[^"]*")*)\s*(/?)>'
)
_COMMENT = re.compile(r"<!--.*?-->", re.S)
_REFERENCE = re.compile(r'href="([^"]+\.svg)"')
_EMBEDDED = re.compile(r"<\?embed \w+ (.*?)\?>")
_TINTABLE = re.compile(r"(?<=[#_])[0-9a-f]{6}\b")
_ROOT_TAGS = re.compile(r"<\?xml.*?\?>|\A\s*<svg\b[^>]*>|</svg>\s*\Z", re.S)


def mix(colour, other, amount):
    """The colour that lies `amount` of the way from one "#rrggbb" to another."""
    channels = zip(bytes.fromhex(colour[1:7]), bytes.fromhex(other[1:7]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in channels).hex()


def shade(colour, amount):
    """A cool shadow tone of a colour."""
    return mix(colour, "#1a1238", amount)


def light(colour, amount):
    """A warm highlight tone of a colour."""
    return mix(colour, "#fffaeb", amount)


def scatter(low, high, *seed):
    """A number in a range that looks random but is the same in every build."""
    return random.Random(repr(seed)).uniform(low, high)


_FUNCTIONS = {
    "__builtins__": {},
    **{each.__name__: each for each in (mix, shade, light, scatter, min, max, abs, round, len, range, int)},
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
}


@cache
def _palettes():
    return read_json(SOURCES / "kit" / "palettes.json")


@cache
def _source(path):
    return _COMMENT.sub("", (SOURCES / path).read_text())


@cache
def _digest(path):
    """Changes whenever a source, or one that it may name, does."""
    text = _source(path)
    fighter = _figure().digest() if "<fighter" in text else None
    patterns = [_EXPRESSION.sub("*", href) for href in _REFERENCE.findall(text)]
    named = {str(file.relative_to(SOURCES)) for pattern in patterns for file in SOURCES.glob(pattern)} - {path}
    return hashlib.sha1(repr([text, _palettes(), fighter, *map(_digest, sorted(named))]).encode()).hexdigest()


@cache
def _compiled(expression):
    return compile(expression.strip(), "<svg>", "eval")


def _evaluate(expression, values):
    return eval(_compiled(expression), {**_FUNCTIONS, **values})


def _fill(text, values):
    def printed(match):
        value = _evaluate(match[1], values)
        return f"{round(value, 3):g}" if isinstance(value, float) else str(value)

    return _EXPRESSION.sub(printed, text)


def value_of(text, values):
    """What an attribute of a directive holds: a lone expression keeps its type, and digits are a number."""
    expression = _EXPRESSION.match(text)
    if expression and expression.end() == len(text):
        return _evaluate(expression[1], values)
    text = _fill(text, values)
    if re.fullmatch(r"-?\d+(\.\d+)?", text):
        return float(text) if "." in text else int(text)
    return text


def _with(values, added):
    """The values of an inner scope. Naming a palette brings in its colours."""
    palette = _palettes()[added["palette"]] if "palette" in added else {}
    return {**values, **palette, **added}


def _closing_tag(text, opening):
    depth = 1
    for tag in _DIRECTIVE.finditer(text, opening.end()):
        if tag[2] == opening[2] and not tag[4]:
            depth += -1 if tag[1] else 1
            if depth == 0:
                return tag
    raise ValueError(f"{opening[0]} is never closed")


def _on_its_own(href, **given):
    """The content of a source that sees only the values given to it."""
    return _expand(_ROOT_TAGS.sub("", _source(href)), _with(_palettes()["common"], given))


def _placed(at, **given):
    """A source drawn at each "x,y" or "x,y,scale" of a list. Each copy gets a seed of its own."""
    copies = []
    for spot in at.split():
        x, y, scale = [*map(float, spot.split(",")), 1][:3]
        content = _on_its_own(**{"seed": spot, **given})
        copies.append(f'<g transform="translate({x:g} {y:g}) scale({scale:g} {abs(scale):g})">{content}</g>')
    return "".join(copies)


def _tinted(text, colour, amount):
    return _TINTABLE.sub(lambda found: mix("#" + found[0], colour, amount)[1:], text)


def _figure():
    from .fighter import figure  # Late, as the fighter's parts are themselves expanded here.

    return figure


def _expand(text, values):
    parts, position = [], 0
    while tag := _DIRECTIVE.search(text, position):
        parts.append(_fill(text[position : tag.start()], values))
        position, body = tag.end(), ""
        if not tag[4]:
            closing = _closing_tag(text, tag)
            position, body = closing.end(), text[tag.end() : closing.start()]
        given = {name: value_of(value, values) for name, value in _ATTRIBUTE.findall(tag[3])}

        if tag[2] == "let":
            values = _with(values, given)
        elif tag[2] == "default":
            values = {**given, **values}
        elif tag[2] == "place":
            parts.append(_placed(**given))
        elif tag[2] == "embed":
            # Left for rasterise(), so that a large drawing costs nothing in a build where it has not changed.
            parts.append(f"<?embed {_digest(given['href'])} {json.dumps(given)}?>")
        elif tag[2] == "tint":
            parts.append(_tinted(_expand(body, values), **given))
        elif tag[2] == "if":
            parts.append(_expand(body, values) if given["test"] else "")
        elif tag[2] == "repeat":
            items = given["over"] if "over" in given else range(given["count"])
            parts += [_expand(body, {**values, given["as"]: item}) for item in items]
        elif tag[2] == "fighter":
            parts.append(_figure().draw(given))
        else:
            included = _ROOT_TAGS.sub("", _source(given.pop("href")))
            parts.append(_expand(included, _with(values, given)))
    return "".join(parts) + _fill(text[position:], values)


def expand(path, values=None):
    """The plain SVG of the source at a path under assets/."""
    try:
        return _expand(_source(str(path)), _with(_palettes()["common"], values or {}))
    except Exception as error:
        raise SystemExit(f"assets/{path}: {type(error).__name__}: {error}") from None


def content(path, values=None):
    """The same without its root element, to place in another drawing."""
    return _ROOT_TAGS.sub("", expand(path, values))


def rasterise(svg):
    """The PNG of a plain SVG, at the size that it states."""
    while _EMBEDDED.search(svg):
        svg = _EMBEDDED.sub(lambda found: _on_its_own(**json.loads(found[1])), svg)
    run = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True)
    if run.returncode:
        raise ValueError(run.stderr.decode().strip())
    return run.stdout
