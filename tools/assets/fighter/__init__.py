"""The fighter: its skeleton, the pictures of everything that it can wear, and the cards that show them."""

from ..jobs import SOURCES, Job, as_json
from . import bake, cards, figure, sources, wardrobe

SKELETON = "spine/character/newHeavy.json"


def jobs():
    # Expanding some 600 drawings just to find them unchanged is slow, so recipes name them and carry a digest.
    if not (SOURCES / SKELETON).exists():  # A skeleton made by hand takes the place of the one made here.
        yield Job(SKELETON, _make_skeleton, figure.digest())
    for picture in wardrobe.pictures():
        yield Job(f"textures/{picture.sprite}.png", _make_picture, (sources.art_digest(), picture))
    for card in cards.cards():
        yield Job(f"textures/{card.sprite}.png", _make_picture, (figure.digest(), card))


def _make_skeleton(_recipe):
    return as_json(bake.skeleton())


def _make_picture(recipe):
    return recipe[-1].png()
