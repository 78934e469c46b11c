"""Contact sheets for judging the fighter. Usage: python3 -m tools.assets.fighter.sheets SHEET FILE.png [WORD...]"""

import argparse
import base64
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from .. import svg
from . import bake, cards, figure, wardrobe
from .body import solve
from .motion import pose_at
from .sources import SOURCES, animations, table

FRAMES = 12
# The part of the stage that a cell shows, in drawing units: left, top, width, height.
STAGE = (-160, -400, 380, 420)
STANDING = (-140, -350, 300, 370)
HEADS = (-110, -78, 220, 116)
CARD = (0, 0, 256, 256)
# A stage over the fight camera's whole range, with the usual view marked; both are in stage units about the middle.
WIDEST = (1490, 1690)
USUAL = (455, 808)
WHOLE_STAGE = (-WIDEST[0], -WIDEST[1], 2 * WIDEST[0], 2 * WIDEST[1])


def _rectangle(bounds, origin, colour):
    left, bottom, right, top = (value * wardrobe.DRAWING_UNITS for value in bounds)
    origin *= wardrobe.DRAWING_UNITS
    place = f'x="{origin.real + left}" y="{-origin.imag - top}" width="{right - left}" height="{top - bottom}"'
    return f'<rect {place} fill="none" stroke="{colour}" stroke-width="2"/>'


def _boxes(name, at):
    rig, tips = table("rig"), solve(pose_at(name, at)).tips
    for slot, attachment in bake.box_attachments(name, at).items():
        if slot in rig["hurtBoxes"]:
            yield _rectangle(rig["hurtBoxes"][slot][attachment], 0j, "#7dffb0")
        elif attachment:
            yield _rectangle(rig["limbBox"], tips[slot.removesuffix("_Box")], "#ff2020")


def _animation_cells():
    floor = '<path d="M-150 0H200" stroke="#222" stroke-width="2"/>'
    for name in animations():
        for at in ((frame + 1) / (FRAMES + 1) for frame in range(FRAMES)):
            yield name, floor + figure.draw({"animation": name, "at": at}) + "".join(_boxes(name, at))


def _pose_cells():
    for name in table("motion/poses"):
        yield name, figure.draw({"pose": name})


def _head_cells():
    for name in wardrobe.equip_names("character"):
        front, back = (wardrobe.Picture("character", name, view).content() for view in ("head", "head_back"))
        yield name, f'<g transform="translate(-50)">{front}</g><g transform="translate(55)">{back}</g>'


def _set_cells():
    people, belts = wardrobe.equip_names("character"), wardrobe.equip_names("belt")
    for index, each in enumerate(table("wardrobe")["sets"]):
        outfit = {"set": each["name"], "character": people[index], "belt": belts[index % len(belts)]}
        yield each["name"], figure.draw(outfit)
        yield each["name"], figure.draw({**outfit, "pose": "gyaku", "x": -10, "height": 270})


def _stage_cells():
    width, height = (2 * half for half in WIDEST)
    layers = ["third", "second", "first", "foreground"]
    usual = f'x="{-USUAL[0]}" y="{-USUAL[1]}" width="{2 * USUAL[0]}" height="{2 * USUAL[1]}"'
    for stage in sorted(file.stem for file in (SOURCES / "kit" / "stages").glob("*.svg")):
        values = {"map": stage, "w": width, "h": height, "span": width, "look_y": 0, "layers": layers}
        backdrop = svg.content("kit/backdrop.svg", values)
        frame = f'<rect {usual} fill="none" stroke="#ffd83c" stroke-width="8" stroke-dasharray="40 20"/>'
        yield stage, f'<g transform="translate({-WIDEST[0]} {-WIDEST[1]})">{backdrop}</g>{frame}'


def _card_cells():
    for card in cards.cards():
        yield card.sprite, card.drawing()


# For each sheet: its cells, what a cell shows, and the most columns.
SHEETS = {
    "animations": (_animation_cells, STAGE, FRAMES),
    "poses": (_pose_cells, STAGE, 9),
    "heads": (_head_cells, HEADS, 6),
    "sets": (_set_cells, STANDING, 8),
    "cards": (_card_cells, CARD, 10),
    "stages": (_stage_cells, WHOLE_STAGE, 4),
}


def _sheet(cells, view, columns, width):
    cell_width = width // columns
    cell_height = cell_width * view[3] // view[2]
    root = f'<svg xmlns="http://www.w3.org/2000/svg" width="{cell_width}" height="{cell_height}"'
    drawings = [f'{root} viewBox="{" ".join(map(str, view))}">{content}</svg>' for _, content in cells]
    with ProcessPoolExecutor() as pool:
        pictures = list(pool.map(svg.rasterise, drawings))
    parts = []
    for index, ((label, _), picture) in enumerate(zip(cells, pictures)):
        x, y = index % columns * cell_width, index // columns * cell_height
        data = f"data:image/png;base64,{base64.b64encode(picture).decode()}"
        parts.append(f'<image x="{x}" y="{y}" width="{cell_width}" height="{cell_height}" href="{data}"/>')
        parts.append(f'<text x="{x + 3}" y="{y + 11}" font-size="11" fill="#fff">{label}</text>')
    height = -(-len(cells) // columns) * cell_height
    backdrop = f'<rect width="{width}" height="{height}" fill="#6f86a3"/>'
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{backdrop}{"".join(parts)}</svg>'


def main():
    parser = argparse.ArgumentParser(prog="python3 -m tools.assets.fighter.sheets", description="Draws a sheet.")
    parser.add_argument("sheet", choices=SHEETS)
    parser.add_argument("file", type=Path, help="the PNG to write")
    parser.add_argument("words", nargs="*", help="show only what has one of these in its name")
    parser.add_argument("--width", type=int, default=2000, help="in pixels")
    options = parser.parse_args()
    list_cells, view, columns = SHEETS[options.sheet]
    cells = [cell for cell in list_cells() if not options.words or any(word in cell[0] for word in options.words)]
    if not cells:
        parser.error("nothing has such a name")
    options.file.write_bytes(svg.rasterise(_sheet(cells, view, min(columns, len(cells)), options.width)))


if __name__ == "__main__":
    main()
