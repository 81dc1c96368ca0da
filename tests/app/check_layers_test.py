"""Plants mistakes of the folder order in a small tree and expects scripts/check-layers to name each file and line."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-layers"


def run(files):
    with tempfile.TemporaryDirectory() as scratch:
        root = Path(scratch)
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        for top in ["simulator", "localserver", "tools", "tests", "bench"]:
            (root / top).mkdir(exist_ok=True)
        done = subprocess.run([sys.executable, "-B", str(SCRIPT), "--root", str(root)], capture_output=True, text=True)
        return done.returncode, done.stderr.splitlines()


TREE = {
    "src/CMakeLists.txt": "set(TARN_FOLDERS\n    base screens home)\n",
    "src/base/folder.cmake": "# The bottom.\n",
    "src/screens/folder.cmake": "# Screens.\n",
    "src/home/folder.cmake": "# The home.\n",
    "src/arena/folder.cmake": "# The arena, found.\n",
    "src/guild/folder.cmake": "# The guild, found.\ntarn_builds_on(arena)\n",
    "src/app/folder.cmake": "# Everything.\n",
    "src/base/Log.h": '#include "base/Clock.h"\n',
    "src/home/UICity.cpp": '#include "screens/Screen.h"\n#include "base/Log.h"\n',
    "src/arena/UIArena.cpp": '#include "home/UICity.h"\n',
    "src/guild/UIGuild.cpp": '#include "arena/UIArena.h"\n',
    "src/app/Client.cpp": '#include "guild/UIGuild.h"\n#include "arena/UIArena.h"\n',
}


class CheckLayers(unittest.TestCase):
    def test_found_features_include_the_listed_folders_and_what_they_build_on(self):
        self.assertEqual(run(TREE), (0, []))

    def test_each_planted_mistake_names_its_file_and_line(self):
        planted = dict(TREE)
        planted["src/home/UICity.cpp"] = '#include "screens/Screen.h"\n#include "arena/UIArena.h"\n'
        planted["src/arena/UIArena.cpp"] = '#include "home/UICity.h"\n#include "guild/UIGuild.h"\n'
        planted["src/island/folder.cmake"] = "tarn_builds_on(isle)\n"
        planted["src/island/UIIsland.cpp"] = '#include "app/Client.h"\n'
        code, lines = run(planted)
        self.assertNotEqual(code, 0)
        self.assertEqual(
            sorted(lines),
            sorted([
                "src/island/folder.cmake:1: isle is no feature folder of src/",
                "src/island/folder.cmake:1: begins with no comment that says what island/ holds",
                "src/home/UICity.cpp:2: home/ may not include arena/UIArena.h",
                "src/arena/UIArena.cpp:2: arena/ may not include guild/UIGuild.h",
                "src/island/UIIsland.cpp:1: island/ may not include app/Client.h",
            ]))

    def test_features_that_build_on_each_other_fail(self):
        planted = dict(TREE)
        planted["src/arena/folder.cmake"] = "# The arena.\ntarn_builds_on(guild)\n"
        code, lines = run(planted)
        self.assertNotEqual(code, 0)
        self.assertIn("src/arena/folder.cmake: arena/ builds on itself through guild", lines)


if __name__ == "__main__":
    unittest.main()
