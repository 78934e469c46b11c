"""The asset build itself: templates, families, sets and what is rebuilt."""

import contextlib
import io
import json
import struct
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from tools.assets import data, skeletons, svg, textures
from tools.assets.jobs import Job, as_json, build


def forget_sources():
    """A build reads each source once; a test is several builds in one process."""
    for reader in (svg._palettes, svg._source, svg._digest):
        reader.cache_clear()


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.folder / "built"
        for module in (svg, textures):
            self.enterContext(mock.patch.object(module, "SOURCES", self.folder))
        self.enterContext(contextlib.redirect_stdout(io.StringIO()))
        self.enterContext(contextlib.redirect_stderr(io.StringIO()))
        forget_sources()
        self.write("kit/palettes.json", '{"common": {"ink": "#000000"}, "fire": {"base": "#ff0000"}}')

    def write(self, path, text):
        (self.folder / path).parent.mkdir(exist_ok=True)
        (self.folder / path).write_text(text)
        return self.folder / path

    def test_templates(self):
        self.write("kit/dot.svg", "<!-- A dot. -->\n<svg>{{base}}:{{r}}</svg>")
        cases = {
            '<let r="3"/>{{r / 2}} {{mix(ink, "#ffffff", 0.5)}}': "1.5 #808080",
            '<repeat as="i" count="3"><repeat as="j" count="{{i}}">{{i}}{{j}} </repeat></repeat>': "10 20 21 ",
            '<repeat as="i" over="{{[1, 2]}}"><if test="{{i > 1}}">{{i}}</if></repeat>': "2",
            '<let r="1"/><include href="kit/dot.svg" palette="fire" r="{{r + 1}}"/> {{r}}': "#ff0000:2 1",
            '<let r="1"/><default r="2" s="3"/>{{r}} {{s}}': "1 3",
            '<tint colour="#ffffff" amount="1">#102030 glow_102030 #FFD27A</tint>': "#ffffff glow_ffffff #FFD27A",
            '<place href="kit/dot.svg" at="1,2,-3" base="" r="4"/>': '<g transform="translate(1 2) scale(-3 3)">:4</g>',
        }
        for number, (source, expected) in enumerate(cases.items()):
            with self.subTest(source):
                self.write(f"case{number}.svg", source)
                self.assertEqual(svg.expand(f"case{number}.svg"), expected)

    def test_a_template_error_names_its_file(self):
        self.write("broken.svg", "{{unknown}}")
        with self.assertRaisesRegex(SystemExit, "broken.svg.*unknown"):
            svg.expand("broken.svg")

    def test_members_of_a_family_override_its_values(self):
        self.write("kit/box.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="{{w}}" height="{{h}}"/>')
        family = {"source": "kit/box.svg", "values": {"w": 4, "h": 2}, "members": {"Plain": {}, "big/Wide": {"w": 9}}}
        self.write("textures/boxes.family.json", json.dumps([family]))
        self.assertEqual(build(list(textures.jobs()), self.output), 0)
        for name, size in {"Plain": (4, 2), "big/Wide": (9, 2)}.items():
            self.assertEqual(struct.unpack(">II", (self.output / f"textures/{name}.png").read_bytes()[16:24]), size)

    def test_an_embedded_drawing_is_redrawn_when_a_part_of_it_changes(self):
        self.write("kit/scene.svg", '<svg><embed href="kit/{{name}}.svg"/></svg>')
        root = '<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2">'
        self.write("textures/card.svg", root + '<embed href="kit/scene.svg" name="part"/></svg>')
        pictures = set()
        for colour in ("red", "blue"):
            self.write("kit/part.svg", f'<svg><circle r="9" fill="{colour}"/></svg>')
            forget_sources()
            build(list(textures.jobs()), self.output)
            pictures.add((self.output / "textures/card.png").read_bytes())
        self.assertEqual(len(pictures), 2)

    def test_a_set_merges_what_is_alike(self):
        members = {"_base": {"size": {"x": 1, "y": 2}}, "tall": {"like": "_base", "size": {"y": 5}}}
        file = self.write("a.set.json", json.dumps(members))
        self.assertEqual(data.read_set(file), {"tall": {"size": {"x": 1, "y": 5}}})

    def test_a_skeleton_fills_in_the_values_of_each_copy(self):
        spin = {"values": {"half": "{{turn / 2}}"}, "keys": [["{{half}}", "{{size}}px"]]}
        source = {"values": {"size": 3}, "animations": {"_spin": spin, "fast": {"like": "_spin", "values": {"turn": 8}}}}
        self.assertEqual(skeletons.expand(source), {"animations": {"fast": {"keys": [[4, "3px"]]}}})

    def test_only_changes_are_rebuilt_and_leftovers_removed(self):
        build([Job(name, as_json, 1) for name in ("same", "changed", "lost", "dropped")], self.output)
        (self.output / "same").write_text("untouched")
        (self.output / "lost").unlink()
        build([Job("same", as_json, 1), Job("changed", as_json, 2), Job("lost", as_json, 1)], self.output)
        files = {file.name: file.read_text() for file in self.output.glob("[!.]*")}
        self.assertEqual(files, {"same": "untouched", "changed": "2", "lost": "1"})

    def test_a_failed_job_fails_every_build_until_it_is_mended(self):
        build([Job("a", as_json, 1)], self.output)
        for _ in range(2):
            self.assertEqual(build([Job("a", as_json, b"no JSON")], self.output), 1)

    def test_names_that_differ_only_in_case_are_refused(self):
        with self.assertRaises(SystemExit):
            build([Job("Gong", as_json, 1), Job("gong", as_json, 1)], self.output)
