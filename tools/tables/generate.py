"""Writes what the `tables()` of every module in the folders beside this file yields, then sorts all table files."""
from importlib import import_module
from pathlib import Path

import sheet


def main():
    for path in sorted(Path(__file__).parent.glob("*/[a-z]*.py")):
        module = import_module(f"{path.parent.name}.{path.stem}")
        for table in getattr(module, "tables", list)():
            sheet.write(table)
    for path in sheet.SOURCES.glob("*/TAB_*.tab"):
        sheet.tidy(path)


if __name__ == "__main__":
    main()
