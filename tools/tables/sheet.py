"""Table files as the generators see them."""
import re
from pathlib import Path
from typing import NamedTuple

SOURCES = Path(__file__).resolve().parents[2] / "bundle" / "src"
NO_PAIRS = [[]]
_ROW_ID = re.compile(r"TAB_\w+\[(\d+)\]")
_ESCAPES = str.maketrans({"\\": "\\\\", "'": "\\'", "\n": "\\n"})


class Table(NamedTuple):
    name: str
    columns: list
    rows: dict
    path: Path


def table(name, columns, rows, *, part=1, folder="data"):
    """`columns` is the names between blanks. `rows` maps ids to cells, or is the rows of the ids 1, 2, 3 and so on.

    A `part` above 1 is a continuation file: it has no column line, so its columns must be those of the first file.
    """
    rows = rows if isinstance(rows, dict) else dict(enumerate(rows, 1))
    return Table(name, columns.split(), rows, SOURCES / folder / f"{name}_{part}.tab")


def cell(value):
    if isinstance(value, str):
        return f"'{value.translate(_ESCAPES)}'"
    if isinstance(value, int):
        return str(int(value))
    if isinstance(value, float):
        return f"{value:.6f}".rstrip("0").rstrip(".")
    return "{" + ",".join(map(cell, value)) + "}"


def _row_id(line):
    match = _ROW_ID.match(line)
    return int(match[1]) if match else None


def _read(path):
    return [line for line in path.read_text(encoding="utf-8").splitlines() if line] if path.exists() else []


def _write(path, lines):
    """The lines that are no rows first, then the rows by id; a line that stands twice is written once."""
    ordered = sorted(dict.fromkeys(lines), key=lambda line: -1 if _row_id(line) is None else _row_id(line))
    text = "".join(f"{line}\n" for line in ordered)
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def write(table):
    """Replaces the rows that the table has ids for. Rows that were added to the file by hand stay."""
    name = table.name
    lines = [f"{name} = {name} or {{}}"]
    if table.path.stem.endswith("_1"):
        lines.append(f"{name}[-1] = {{{', '.join(map(cell, table.columns))}}}")
    for id, cells in table.rows.items():
        if len(cells) > len(table.columns):
            raise ValueError(f"{name}[{id}] has more cells than the table has columns")
        lines.append(f"{name}[{id}] = {{{', '.join(map(cell, cells))}}}")
    kept = [line for line in _read(table.path) if _row_id(line) is not None and _row_id(line) not in table.rows]
    _write(table.path, lines + kept)


def columns_of(name):
    """The columns that a table's first file names."""
    line = next(line for line in _read(SOURCES / "data" / f"{name}_1.tab") if line.startswith(f"{name}[-1]"))
    return re.findall(r"'(\w+)'", line)


def tidy(path):
    _write(path, _read(path))
