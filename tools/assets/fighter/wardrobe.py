"""What the fighter can wear: every equip name's look, and the pictures drawn from it."""

import re
from dataclasses import dataclass
from functools import cache

from .. import svg
from .sources import FOLDER, table

KINDS = ("character", "kimono", "gear", "belt")
# Parts are drawn ten times the size of the skeleton, with their joint at 0,0.
DRAWING_UNITS = 10
PIXELS_PER_DRAWING_UNIT = 4


def equip_names(kind):
    return [name for name in table(f"looks/{kind}") if not name.startswith("_")]


def look(kind, equip_name):
    """The values that an item gives to its drawings."""
    looks = table(f"looks/{kind}")
    return {**looks["_default"], **looks[equip_name]}


@cache
def view_box(drawing):
    text = (FOLDER / "parts" / f"{drawing}.svg").read_text()
    return tuple(map(float, re.search(r'viewBox="([^"]+)"', text)[1].split()))


@dataclass(frozen=True)
class Picture:
    """One body part in the look of one item."""

    kind: str
    equip_name: str
    drawing: str

    @property
    def sprite(self):
        return f"fighter/{self.equip_name}/{self.drawing}"

    @cache
    def content(self):
        """The drawing without its root element."""
        return svg.content(f"fighter/parts/{self.drawing}.svg", look(self.kind, self.equip_name))

    def png(self):
        left, top, width, height = view_box(self.drawing)
        size = f'width="{width * PIXELS_PER_DRAWING_UNIT}" height="{height * PIXELS_PER_DRAWING_UNIT}"'
        root = f'<svg xmlns="http://www.w3.org/2000/svg" {size} viewBox="{left} {top} {width} {height}">'
        return svg.rasterise(f"{root}{self.content()}</svg>")

    def attachment(self):
        left, top, width, height = (value / DRAWING_UNITS for value in view_box(self.drawing))
        x, y = round(left + width / 2, 3), round(-top - height / 2, 3)
        return {"image": self.sprite, "x": x, "y": y, "width": width, "height": height}


def kind_of(slot):
    """Gloves and feet are worn apart, but come from one kind of skin."""
    item = table("rig")["slots"][slot]["item"]
    return "gear" if item in ("gloves", "feet") else item


def worn_picture(outfit, slot, attachment):
    """The picture that an outfit, a mapping from items to equip names, shows for an attachment."""
    described = table("rig")["slots"][slot]
    return Picture(kind_of(slot), outfit[described["item"]], described["attachments"][attachment])


def skin(kind, equip_name):
    """An item's pictures by slot and attachment."""
    return {
        slot: {name: Picture(kind, equip_name, drawing) for name, drawing in described["attachments"].items()}
        for slot, described in table("rig")["slots"].items()
        if kind_of(slot) == kind
    }


def skins():
    return {name: skin(kind, name) for kind in KINDS for name in equip_names(kind)}


def pictures():
    return dict.fromkeys(picture for slots in skins().values() for slot in slots.values() for picture in slot.values())
