"""Plants a stale program for every folder but one in a copy of the tests' ctest files, and expects a run of that one
folder to list its own tests as ./test FOLDER runs them, while a run of every folder trips on the planted programs.

    one_folder_test.py CTEST TESTS_BUILD_FOLDER PROGRAMS_FOLDER
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CTEST, TESTS, PROGRAMS = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
FOLDER = "app"
STALE = """#!/bin/sh
echo "$0: symbol lookup error: $0: undefined symbol: _ZN4tarn5Stale6loadedEv" >&2
exit 127
"""


class OneFolder(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.scratch)
        self.copy = self.scratch / "tests"
        stale = self.scratch / "stale"
        stale.mkdir()
        folders = sorted(d.name for d in TESTS.iterdir() if (d / "CTestTestfile.cmake").exists())
        self.assertIn(FOLDER, folders)
        self.others = [f for f in folders if f != FOLDER]
        self.assertTrue(self.others)
        for other in self.others:
            program = stale / f"{other}_tests"
            program.write_text(STALE)
            program.chmod(0o755)
        # Only the files that ctest reads; what the tests found before is left behind, so that each is asked again.
        for source in [TESTS / "CTestTestfile.cmake", *TESTS.glob("*/CTestTestfile.cmake"), *TESTS.glob("*/*_include.cmake")]:
            text = source.read_text().replace(str(TESTS), str(self.copy))
            for other in self.others:
                text = text.replace(str(PROGRAMS / f"{other}_tests"), str(stale / f"{other}_tests"))
            target = self.copy / source.relative_to(TESTS)
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(text)

    def list_tests(self, folder):
        done = subprocess.run([CTEST, "--test-dir", str(folder), "--show-only"], capture_output=True, text=True,
                              env={**os.environ, "CTEST_PARALLEL_LEVEL": "1"})
        names = re.findall(r"^ *Test +#\d+: (\S+)", done.stdout, re.MULTILINE)
        return done.returncode, names, done.stdout + done.stderr

    def test_a_folder_of_its_own_loads_no_other_program(self):
        status, names, said = self.list_tests(self.copy / FOLDER)
        self.assertEqual(status, 0, said)
        self.assertNotIn("symbol lookup error", said)
        self.assertTrue(names, said)
        self.assertEqual([n for n in names if not n.startswith(FOLDER + "/")], [])

    def test_every_folder_together_trips_on_the_planted_programs(self):
        status, _, said = self.list_tests(self.copy)
        self.assertNotEqual(status, 0, said)
        self.assertIn("symbol lookup error", said)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
