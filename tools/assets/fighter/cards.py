"""The square card pictures of characters, equipment and moves."""

from dataclasses import dataclass

from .. import svg
from .sources import moves, table
from .wardrobe import look

# A move's icon name ends in its element, or in nothing while it has none.
MOVE_ELEMENTS = {"": "white", "fire": "fire", "water": "water", "wind": "wind"}


@dataclass(frozen=True)
class Card:
    sprite: str
    subject: str
    values: dict

    def drawing(self):
        return svg.expand("fighter/cards/card.svg", {"subject": self.subject, **self.values})

    def png(self):
        return svg.rasterise(self.drawing())


def _portraits():
    for character in table("wardrobe")["characters"]:
        yield Card(character["icon"], "portrait", character)


def _equipment():
    for each in table("wardrobe")["sets"]:
        frame = {"rarity": each["rarity"], "element": each["element"]}
        for item, kind in (("kimono", "kimono"), ("gloves", "gear"), ("feet", "gear")):
            yield Card(each[item]["icon"], item, {**look(kind, each[item]["equipName"]), **each[item], **frame})
    for belt in table("wardrobe")["belts"]:
        yield Card(belt["icon"], "belt", {**look("belt", belt["equipName"]), "rarity": "COMMON", "element": "white"})


def _moves():
    for move in moves().values():
        values = {**table("looks/moves")[move["id"]], **move, "targets": table("rig")["targets"]}
        for suffix, element in MOVE_ELEMENTS.items():
            yield Card(move["icon"] + suffix, "move", {**values, "element": element})
    yield Card("Ability_Ability_Block", "block", {"rarity": "COMMON", "element": "earth"})


def cards():
    return [*_portraits(), *_equipment(), *_moves()]
