#!/usr/bin/env python3
"""Fails when a source file includes a folder of a layer above its own.

The layers are read from the numbered lines of the README's layout section, so that the order
is written once: "1  number appearance  ...", "2  files  ...". A line's folders are the words
after its number up to the first run of two spaces. A file in src/<folder>/ may include its own
layer and those below it. A folder under src/ that no layer names fails the check too.

Usage: check-layers.py [ROOT]   (ROOT holds README.md and src/; the checkout by default)
"""

import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]*"')
LAYER_LINE = re.compile(r"^(\d+)\s+(\S.*?)(?:\s{2,}.*)?$")
SOURCE_ENDINGS = {".h", ".hpp", ".cpp", ".cc"}


def layers_of(readme: pathlib.Path) -> dict:
    """The layer number of each folder, from the README's layout section."""
    layer_of = {}
    in_layout = False
    for line in readme.read_text(encoding="utf-8").splitlines():
        if line.startswith("## "):
            in_layout = line.strip() == "## Layout"
            continue
        match = LAYER_LINE.match(line) if in_layout else None
        if match:
            for folder in match.group(2).split():
                layer_of[folder] = int(match.group(1))
    return layer_of


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    layer_of = layers_of(root / "README.md")
    if not layer_of:
        print("check-layers: README.md names no layers in its layout section", file=sys.stderr)
        return 2
    source = root / "src"
    faults = []
    for folder in sorted(p for p in source.iterdir() if p.is_dir()):
        if folder.name not in layer_of:
            faults.append(f"src/{folder.name}/: no layer in the README's layout section")
            continue
        own = layer_of[folder.name]
        for path in sorted(folder.rglob("*")):
            if path.suffix not in SOURCE_ENDINGS:
                continue
            lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = match.group(1)
                if included in layer_of and layer_of[included] > own:
                    faults.append(
                        f"{path.relative_to(root)}:{number}: includes {included}/ "
                        f"(layer {layer_of[included]}) from layer {own}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
