"""A comic as a skeleton: a bone and a slot for each piece, and an animation for each step, named from "1" up."""

from .pieces import PAGE

# A skeleton in a canvas is drawn this many pixels to its unit.
PIXELS = 100
CLEAR, SOLID = "#ffffff00", "#ffffff"

PAGE_TURN = 0.3
SLIDE = 0.3
POP = 0.22
SECONDS_PER_LETTER = 0.045
# The look at a finished panel before the next one comes.
LINGER = 0.7
SHAKE = [(0.14, -0.08), (-0.11, 0.07), (0.06, -0.04), (0, 0)]


def _bone(piece):
    offset = (piece.centre - PAGE / 2) / PIXELS
    return {"name": piece.sprite, "parent": "root", "x": round(offset.real, 3), "y": round(-offset.imag, 3)}


def _attachment(piece):
    return {"picture": {"image": piece.sprite, "width": piece.size.real / PIXELS, "height": piece.size.imag / PIXELS}}


def _shown(start=0):
    return {"attachment": [[start, "picture"]]}


def _faded_in(start, seconds):
    return {**_shown(start), "color": [[start, CLEAR], [start + seconds, SOLID]]}


def _slide(start, side, shakes):
    keys = [[start, 2.4 * side, 0, "out"], [start + SLIDE, 0, 0]]
    if shakes:
        keys += [[start + SLIDE + 0.05 * index, x, y] for index, (x, y) in enumerate(SHAKE, 1)]
    return {"position": keys}


def _pop(start):
    return {"scale": [[start, 0.5, 0.5, "out"], [start + POP * 0.6, 1.08, 1.08, "smooth"], [start + POP, 1, 1]]}


def _animation(step, side, standing, leaving):
    """Brings in a step beside the pieces that are `standing`, once those `leaving` have slid off the page."""
    bones = {piece.sprite: {"position": [[0, 0, 0, "in"], [PAGE_TURN, -PAGE.real / PIXELS, 0]]} for piece in leaving}
    slots = {piece.sprite: {"attachment": [[0, "picture"], [PAGE_TURN, None]]} for piece in leaving}
    slots |= {piece.sprite: _shown() for piece in standing}

    picture, *lettering = step.pieces
    time = PAGE_TURN if leaving else 0
    bones[picture.sprite] = _slide(time, side, any(piece.drawing == "noise" for piece in lettering))
    slots[picture.sprite] = _faded_in(time, SLIDE * 0.6)
    time += SLIDE
    for piece in lettering:
        bones[piece.sprite] = _pop(time)
        slots[piece.sprite] = _faded_in(time, POP / 2)
        # Where the game sets the pace, everything is there at once.
        time += POP + (0 if step.seconds else len(piece.words) * SECONDS_PER_LETTER)
    return {"duration": round(step.seconds or time + LINGER, 2), "bones": bones, "slots": slots}


def _animations(pages):
    previous_page = []
    for steps in pages:
        standing = []
        for index, step in enumerate(steps):
            yield _animation(step, -1 if index % 2 else 1, standing, previous_page if index == 0 else [])
            standing = standing + step.pieces
        previous_page = standing


def skeleton(page, pages):
    steps = [step for steps in pages for step in steps]
    # Lettering may reach over a later panel, so all of it is in front.
    pieces = [page, *(step.pieces[0] for step in steps), *(piece for step in steps for piece in step.pieces[1:])]
    slots = [{"name": piece.sprite, "bone": piece.sprite} for piece in pieces]
    slots[0]["attachment"] = "picture"
    return {
        "bones": [{"name": "root"}, *map(_bone, pieces)],
        "slots": slots,
        "skins": {"default": {piece.sprite: _attachment(piece) for piece in pieces}},
        "animations": {str(number): animation for number, animation in enumerate(_animations(pages), 1)},
    }
