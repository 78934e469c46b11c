"""The check that holds every file of the layers to what its library may include."""

import tempfile
import unittest
from pathlib import Path

from tools.check_includes import climbs


class CheckIncludesTest(unittest.TestCase):
    def setUp(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.visible = root / "src", root / "visible"
        for layer in ("host", "domain", "net", "app"):
            (self.source / layer).mkdir(parents=True)
            (self.source / layer / "a.h").write_text("")
        # As the build lays them out: a folder of links for each library.
        for library, sees in {"host": ["host"], "domain": ["host", "domain"]}.items():
            (self.visible / library).mkdir(parents=True)
            for entry in sees:
                (self.visible / library / entry).symlink_to(self.source / entry)

    def check(self, file, text):
        (self.source / file).write_text(text + "\n")
        return climbs(self.source, self.visible, ["host", "domain"])

    def test_what_a_header_of_the_domain_may_include(self):
        cases = {
            '#include "host/a.h"': True,
            "#include <vector>": True,
            "  #  include <host/a.h>": True,
            '#include "net/a.h"': False,
            "#include <net/a.h>": False,
            '#include "domain/../net/a.h"': False,
            '#include "../net/a.h"': False,
            '#include "a.h"': False,
            f'#include "{self.source}/net/a.h"': False,
        }
        for line, allowed in cases.items():
            with self.subTest(line):
                found = self.check("domain/b.h", line)
                self.assertEqual(found == [], allowed, found)
                if not allowed:
                    self.assertIn("domain/b.h:1: domain may not include", found[0])

    def test_a_piece_of_another_suffix_and_the_lowest_library_that_sees_a_file(self):
        self.assertEqual(len(self.check("domain/b.inl", '#include "net/a.h"')), 1)
        (self.source / "domain/b.inl").unlink()
        self.assertIn("host may not include", self.check("host/b.h", '#include "domain/a.h"')[0])
        (self.source / "host/b.h").unlink()
        self.assertEqual(self.check("app/b.h", '#include "net/a.h"'), [], "no library of the check sees app/")


if __name__ == "__main__":
    unittest.main()
