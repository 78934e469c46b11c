"""Checks that the fight camera never sees the edge of a built stage."""

import math
import os
import struct
import unittest
from pathlib import Path

TEXTURES = Path(os.environ.get("QUILLMAR_ASSETS", "build/assets")) / "textures"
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
FIELD_OF_VIEW = 20
ASPECT = 9 / 16


class StagesTest(unittest.TestCase):
    def test_every_layer_covers_the_whole_range_of_the_camera(self):
        for layer, (x, y, depth, scale) in LAYERS.items():
            seen = (FURTHEST + depth) * math.tan(math.radians(FIELD_OF_VIEW / 2))
            for stage in MAPS:
                with self.subTest(f"{stage}/{layer}"):
                    width, height = struct.unpack(">II", (TEXTURES / stage / f"{layer}.png").read_bytes()[16:24])
                    self.assertGreater(width / 2 * scale, WIDEST_PAN + seen * ASPECT + x)
                    self.assertGreater(height / 2 * scale, seen + y)
