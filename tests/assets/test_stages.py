"""Checks that the fight camera never sees the edge of a built stage."""

import json
import math
import os
import re
import struct
import unittest
from pathlib import Path

TEXTURES = Path(os.environ.get("QUILLMAR_ASSETS", "build/assets")) / "textures"
SOURCES = Path(__file__).parents[2]
FAMILY = SOURCES / "assets" / "textures" / "stages.family.json"
# Where the game keeps the density at which it lays the layers out, and the fight's angle of view.
LAYOUT = SOURCES / "src" / "fight" / "presentation" / "stage" / "stage_layers.h"
CAMERA = SOURCES / "src" / "framework" / "entities" / "camera.h"
MAPS = "serbia dojo newyork japan desert bridge garden lake mountain waterfall dojoclosed desert_dark arena".split()
# Where the fight hangs each layer: x, y, depth and scale.
LAYERS = {
    "bg_third_plan": (0, 110, 1400, 3),
    "bg_second_plan": (25, 5, 658, 1.1),
    "bg_first_plan": (0, 0, 213, 1.1),
    "bg_foreground": (0, 0, -295, 1),
}
# The camera is furthest away when the fighters stand far apart and one steps past his edge as the bout ends.
FURTHEST = 5800
WIDEST_PAN = 647
FIELD_OF_VIEW = float(re.search(r"FIGHT_VIEW_ANGLE = ([0-9.]+);", CAMERA.read_text()).group(1))
ASPECT = 9 / 16
# A screen as tall as 390 x 844 shows that much more above and below than the design's.
TALLER = 844 / 390 * ASPECT


class StagesTest(unittest.TestCase):
    def test_every_layer_covers_the_whole_range_of_the_camera(self):
        # The fight lays a layer out at its size in stage units, which holds fewer pixels.
        density = float(re.search(r"kPixelsPerUnit = ([0-9.]+)f;", LAYOUT.read_text()).group(1))
        for layer, (x, y, depth, scale) in LAYERS.items():
            seen = (FURTHEST + depth) * math.tan(math.radians(FIELD_OF_VIEW / 2))
            for stage in MAPS:
                with self.subTest(f"{stage}/{layer}"):
                    pixels = struct.unpack(">II", (TEXTURES / stage / f"{layer}.png").read_bytes()[16:24])
                    width, height = (side / density for side in pixels)
                    self.assertGreater(width / 2 * scale, WIDEST_PAN + seen * ASPECT + x)
                    self.assertGreater(height / 2 * scale, seen * TALLER + y)

    def test_every_layer_is_drawn_as_densely_as_the_game_lays_it_out(self):
        density = float(re.search(r"kPixelsPerUnit = ([0-9.]+)f;", LAYOUT.read_text()).group(1))
        for family in json.loads(FAMILY.read_text()):
            self.assertEqual(family["values"]["density"], density, family["values"]["layer"])
