"""Usage: python3 -m tools.assets OUTPUT_FOLDER"""

import argparse
import sys
from pathlib import Path

from . import comics
from . import data
from . import fighter
from . import flags
from . import skeletons
from . import sounds
from . import textures
from .jobs import build

# Each of these offers jobs(), which lists the files that it makes.
KINDS = [
    comics,
    data,
    fighter,
    flags,
    skeletons,
    sounds,
    textures,
]

if __name__ == "__main__":
    parser = argparse.ArgumentParser(prog="python3 -m tools.assets", description="Builds the assets that changed.")
    parser.add_argument("output", type=Path, help="the folder that the game loads from")
    sys.exit(build([job for kind in KINDS for job in kind.jobs()], parser.parse_args().output))
