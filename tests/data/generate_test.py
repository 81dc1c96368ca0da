"""Plants a table file whose rows are out of order and expects the generators' check to name its file and line."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "tables"))
import generate  # noqa: E402


class Difference(unittest.TestCase):
    def compare(self, ours, written):
        with tempfile.TemporaryDirectory() as scratch:
            root = Path(scratch)
            (root / "ours.tab").write_text("".join(f"{line}\n" for line in ours))
            (root / "written.tab").write_text("".join(f"{line}\n" for line in written))
            return generate.difference("TAB_Describe_5.tab", root / "ours.tab", root / "written.tab")

    def test_an_unsorted_file_names_its_first_line_out_of_place(self):
        head = ["-- ours: heroes/", "TAB_Describe = TAB_Describe or {}"]
        rows = ["TAB_Describe[20] = {'a'}", "TAB_Describe[21] = {'b'}", "TAB_Describe[22] = {'c'}"]
        self.assertIsNone(self.compare(head + rows, head + rows))
        self.assertEqual(
            self.compare(head + [rows[0], rows[2], rows[1]], head + rows),
            "TAB_Describe_5.tab:4: the same lines in another order, this one too early (./dev tables sorts them)")

    def test_another_line_is_shown_beside_what_the_generator_writes(self):
        self.assertEqual(self.compare(["A", "B"], ["A", "C"]),
                         "TAB_Describe_5.tab:2: the file has\n    B\n  where the generator writes\n    C")


if __name__ == "__main__":
    unittest.main()
