"""Writes what the `tables()` of every module in the folders beside this file yields, then sorts all table files.

With --check it writes into a scratch copy of the checkout instead, and fails where a file there differs from the
checkout's, naming the file and its first line that differs.
"""
import argparse
import os
import shutil
import sys
import tempfile
from importlib import import_module
from pathlib import Path

import sheet

HERE = Path(__file__).resolve().parent
CHECKOUT = HERE.parents[1]


def generate(root):
    """Writes into the checkout at `root`. The generators read `sheet.SOURCES` when they are imported, so it is set
    before the first of them is."""
    sheet.SOURCES = root / "bundle" / "src"
    for path in sorted(HERE.glob("*/[a-z]*.py")):
        module = import_module(f"{path.parent.name}.{path.stem}")
        for table in getattr(module, "tables", list)():
            sheet.write(table)
    for path in sheet.SOURCES.glob("*/TAB_*.tab"):
        sheet.tidy(path)


def _files(folder):
    """Every file under `folder`, by its path from there; links to folders are not followed."""
    for top, _, names in os.walk(folder):
        for name in names:
            path = Path(top) / name
            if not path.is_symlink():
                yield path.relative_to(folder)


def _lines(path):
    return path.read_text(encoding="utf-8").splitlines()


def difference(name, ours, written):
    """What tells `ours` (the checkout's file) from `written` (the generator's), or None when they are the same."""
    if not ours.exists():
        return f"{name}: the generator writes this file, and the checkout has none"
    if ours.read_bytes() == written.read_bytes():
        return None
    have, want = _lines(ours), _lines(written)
    line = next((n for n, (a, b) in enumerate(zip(have, want)) if a != b), min(len(have), len(want)))
    if sorted(have) == sorted(want):
        return f"{name}:{line + 1}: the same lines in another order, this one too early (./dev tables sorts them)"
    shown = lambda lines: lines[line] if line < len(lines) else "(the end of the file)"
    return f"{name}:{line + 1}: the file has\n    {shown(have)}\n  where the generator writes\n    {shown(want)}"


def check():
    """Generates into a scratch copy of the files that the generators read and write, and lists what differs."""
    with tempfile.TemporaryDirectory() as scratch:
        root = Path(scratch)
        shutil.copytree(CHECKOUT / "bundle" / "src", root / "bundle" / "src", symlinks=True)
        (root / "bundle" / "res").mkdir()
        (root / "art").mkdir()
        generate(root)
        found = [difference(name, CHECKOUT / name, root / name) for name in sorted(_files(root))]
    return [text for text in found if text]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="change nothing; fail if the generators would")
    if not parser.parse_args().check:
        return generate(CHECKOUT)
    differences = check()
    for text in differences:
        print(text, file=sys.stderr)
    if differences:
        sys.exit(f"{len(differences)} file(s) differ from what tools/tables/ writes. Where the file is right, change "
                 "the generator until it writes the same; where the generator is, run ./dev tables and commit.")


if __name__ == "__main__":
    main()
