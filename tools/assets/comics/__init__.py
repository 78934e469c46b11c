"""Comics: each story in assets/comics/stories becomes a skeleton with one animation for each of its panels."""

from ..jobs import SOURCES, Job, as_json, read_json
from . import pieces, skeleton

FOLDER = SOURCES / "comics"


def _pages(story, name):
    """The story's pages, each a list of steps."""
    layouts = read_json(FOLDER / "layouts.json")
    pages, number = [], 0
    for page in story["pages"]:
        steps = []
        for corners, panel in zip(layouts[page["layout"]], page["panels"], strict=True):
            number += 1
            steps.append(pieces.step(f"comic/{name}/{number}", panel, corners, story["belt"]))
        pages.append(steps)
    return pages


def jobs():
    page = pieces.page()
    yield page.job()
    for file in sorted((FOLDER / "stories").glob("*.json")):
        pages = _pages(read_json(file), file.stem)
        yield Job(f"spine/comic/{file.stem}/comic.json", as_json, skeleton.skeleton(page, pages))
        yield from (piece.job() for steps in pages for step in steps for piece in step.pieces)
