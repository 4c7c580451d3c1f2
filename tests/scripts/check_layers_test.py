#!/usr/bin/env python3
"""The layer check on a copy of the tree: it passes as the tree is, and fails on an include
planted against the layers the README names."""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECKOUT = pathlib.Path(__file__).resolve().parents[2]
CHECK = CHECKOUT / "scripts" / "check-layers.py"


def run_check(root: pathlib.Path) -> subprocess.CompletedProcess:
    return subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)


class LayerCheckTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.copies = 0
        self.fresh_copy()

    def tearDown(self):
        self.folder.cleanup()

    def fresh_copy(self) -> None:
        """A copy of the README and the sources that the next case plants into."""
        self.copies += 1
        self.root = pathlib.Path(self.folder.name) / str(self.copies)
        self.root.mkdir()
        shutil.copy(CHECKOUT / "README.md", self.root / "README.md")
        shutil.copytree(CHECKOUT / "src", self.root / "src")

    def plant(self, relative: str, include: str) -> None:
        path = self.root / "src" / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        with path.open("a", encoding="utf-8") as file:
            file.write(f'\n#include "{include}"\n')

    def test_the_tree_as_it_is_passes(self):
        result = run_check(self.root)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_an_include_of_a_higher_layer_fails_and_names_the_file(self):
        cases = [
            ("number/Conversion.h", "qt/MainWindow.h"),
            ("number/Conversion.cpp", "files/DataFile.h"),
            ("files/DataFile.cpp", "fields/FieldLayout.h"),
            ("fields/LayoutFolder.cpp", "shell/UnitMain.h"),
            ("fields/LayoutText.cpp", "persistence/NotesFile.h"),
            ("values/ValueStore.cpp", "qt/CellWidget.h"),
            ("qt/CellWidget.cpp", "app/CommandLine.h"),
            ("device/Model.h", "values/ValueStore.h"),
            ("bridge/Bus.cpp", "app/CommandLine.h"),
        ]
        for relative, include in cases:
            with self.subTest(file=relative, include=include):
                self.fresh_copy()
                self.plant(relative, include)
                result = run_check(self.root)
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"src/{relative}:", result.stderr)
                self.assertIn(f"includes {include.split('/')[0]}/", result.stderr)

    def test_includes_within_a_layer_and_downwards_pass(self):
        for relative, include in [
            ("persistence/Persistence.cpp", "panels/Common.h"),
            ("output/MemoOutput.cpp", "persistence/NotesFile.h"),
            ("fields/LayoutText.cpp", "device/Model.h"),
            ("qt/CellWidget.cpp", "bridge/Bus.h"),
            ("app/main.cpp", "number/Conversion.h"),
        ]:
            with self.subTest(file=relative, include=include):
                self.fresh_copy()
                self.plant(relative, include)
                result = run_check(self.root)
                self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_folder_without_a_layer_fails(self):
        self.plant("plugins/Plugin.cpp", "number/Conversion.h")
        result = run_check(self.root)
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/plugins/: no layer", result.stderr)


if __name__ == "__main__":
    unittest.main()
