"""The countries' flags, all in one frame: from Debian's pictures, or drawn here where it has none."""

import base64
from pathlib import Path

from . import svg
from .jobs import SOURCES, Job, read_json

FOLDER = SOURCES / "flags"
FRAME = "kit/social/flag.svg"
PACKAGE = Path("/usr/share/iso-flags-png-320x240")
PICTURE_MARK = "PACKAGED_PICTURE"


def _framed_picture(recipe):
    """The rasteriser reads no files, so the picture goes into the drawing itself."""
    frame, file = recipe
    picture = base64.b64encode(Path(file).read_bytes()).decode()
    return svg.rasterise(frame.replace(PICTURE_MARK, f"data:image/png;base64,{picture}"))


def jobs():
    frame = svg.expand(FRAME, {"picture": PICTURE_MARK})
    for country, code in read_json(FOLDER / "packaged.json").items():
        yield Job(f"textures/flags/{country}.png", _framed_picture, (frame, str(PACKAGE / f"{code}.png")))
    for file in sorted(FOLDER.glob("*.svg")):
        yield Job(f"textures/flags/{file.stem}.png", svg.rasterise, svg.expand(FRAME, {"drawing": file.name}))
