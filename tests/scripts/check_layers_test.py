#!/usr/bin/env python3
"""scripts/check-layers on a small tree (layers/): it passes as it stands, and each include outside
what its folder's library links fails the check with the file, the line and the libraries named."""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
CHECK = HERE.parents[1] / "scripts" / "check-layers"


def run_check(root):
    return subprocess.run(
        [sys.executable, str(CHECK), str(root)], cwd=root, capture_output=True, text=True, timeout=60
    )


class CheckLayers(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.root = pathlib.Path(scratch.name) / "src"
        shutil.copytree(HERE / "layers", self.root)

    def test_the_tree_as_it_stands_passes(self):
        # top includes low and middle through an interface library that foreach() links them to.
        result = run_check(self.root)
        self.assertEqual((result.returncode, result.stdout), (0, ""), result.stderr)

    def test_an_include_outside_the_linked_libraries_fails(self):
        cases = [
            # (file, include, library of the header, library of the file)
            ("low/Low.cpp", "middle/Middle.h", "middle", "low"),  # one layer up
            ("middle/Middle.cpp", "top/Top.h", "top", "middle"),  # a library that links it
            ("middle/Middle.cpp", "../top/Top.h", "top", "middle"),  # the same, relative to the file
            ("low/Low.h", "middle/detail/Helper.h", "middle", "low"),  # a folder without its own CMakeLists.txt
            ("middle/detail/Helper.h", "top/Top.h", "top", "middle"),  # ... is checked as its parent's
        ]
        for file, include, provider, owner in cases:
            with self.subTest(file=file, include=include):
                path = self.root / file
                original = path.read_text()
                path.write_text(f'#include "{include}"\n' + original)
                try:
                    result = run_check(self.root)
                finally:
                    path.write_text(original)
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertEqual(
                    result.stdout.splitlines(),
                    [f'{file}:1: includes "{include}" of {provider}, which {owner} does not link'],
                )

    def test_a_link_removed_turns_its_includes_into_breaches(self):
        listing = self.root / "middle" / "CMakeLists.txt"
        listing.write_text(listing.read_text().replace("    low)", "    base)"))
        result = run_check(self.root)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(
            result.stdout.splitlines(), ['middle/Middle.h:2: includes "low/Low.h" of low, which middle does not link']
        )

    def test_a_folder_without_a_build_file_is_refused(self):
        result = run_check(self.root / "middle" / "detail")
        self.assertEqual(result.returncode, 2)
        self.assertIn("no CMakeLists.txt", result.stderr)


if __name__ == "__main__":
    unittest.main()
