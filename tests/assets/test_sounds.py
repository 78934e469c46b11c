"""Measures the built sounds, which lie in the folder that QUILLMAR_ASSETS names."""

import os
import unittest
import wave
from pathlib import Path

import numpy as np

from tools.assets.sounds import mixing

AUDIO = Path(os.environ.get("QUILLMAR_ASSETS", "build/assets")) / "audio"
TUNES = """mainMenu2 arenaMetal bridge dojoBoss dojoClosed egypt egyptDark france germany islam islam2 islam3 lake
    mountain serbia synth synthBoss turkey tutorial waterfall lotr""".split()
LOOPS = TUNES + ["fireAbility", "waterAbility", "windAbility"]


def read(file):
    with wave.open(str(file)) as reader:
        return np.frombuffer(reader.readframes(reader.getnframes()), "<i2") / 32768


def level(loudness):
    return 20 * np.log10(loudness)


class SoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sounds = {file.stem: read(file) for file in AUDIO.glob("*.wav")}
        cls.effects = {name: sound for name, sound in cls.sounds.items() if name not in LOOPS}

    def test_nothing_clips(self):
        for name, sound in self.sounds.items():
            with self.subTest(name):
                self.assertLess(np.abs(sound).max(), 0.95)
                self.assertLess(np.mean(np.abs(sound) > 0.85), 0.005, "its peaks are squashed flat")

    def test_tunes_are_equally_loud_throughout(self):
        for name in TUNES:
            for part in np.array_split(self.sounds[name], 6):
                with self.subTest(name):
                    self.assertAlmostEqual(level(mixing.average_loudness(part)), -20, delta=4)

    def test_effects_are_heard_over_a_tune_at_half_volume_and_never_startle(self):
        for name, sound in self.effects.items():
            with self.subTest(name):
                self.assertAlmostEqual(level(mixing.momentary_loudness(sound)), -20, delta=5.5)

    def test_effects_start_at_once_and_end_in_silence(self):
        for name, sound in self.effects.items():
            with self.subTest(name):
                self.assertLess(max(abs(sound[0]), abs(sound[-1])), 0.002)
                self.assertGreater(np.abs(sound[: mixing.RATE // 10]).max(), 0.01)

    def test_loops_close_without_a_click(self):
        for name in LOOPS:
            with self.subTest(name):
                around_seam = np.concatenate([self.sounds[name][-200:], self.sounds[name][:200]])
                bends = np.abs(np.diff(around_seam, 2))
                self.assertLess(bends[198:200].max(), 1.5 * np.delete(bends, [198, 199]).max())
