"""Runs scripts/text-parts on a small bundle of its own: which parts are ours, what a folder may use, the groups of ids,
and the runs of ids that are free."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "text-parts"


def part(first, *ids):
    return "\n".join([first, "TAB_Describe = TAB_Describe or {}"] + [f"TAB_Describe[{id}] = {{'t'}}" for id in ids]) + "\n"


class TextParts(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.bundle = Path(self.scratch.name)
        data = self.bundle / "src" / "data"
        data.mkdir(parents=True)
        files = [
            part("-- ours: the texts that several features share", 1, 2, 3, 2500),
            part("-- ours: home/ (the frame and the city)", 10, 2000, 2001, 2002, 2010, 9010, 9011),
            part("-- ours: home/chat/ guild/talk/", 11, 3000, 3001),
            # A studio's part: not ours, so neither it nor any after it is listed.
            "TAB_Describe = TAB_Describe or {}\nTAB_Describe[12] = {'t'}\n",
            part("-- ours: arena/", 13),
        ]
        for number, text in enumerate(files, 1):
            (data / f"TAB_Describe_{number}.tab").write_text(text, encoding="utf-8")
        (data / "TAB_Rule_1.tab").write_text(
            "TAB_Rule = TAB_Rule or {}\nTAB_Rule[-1] = {'u_describeid'}\nTAB_Rule[1] = {{{9010,9011}}}\n")

    def tearDown(self):
        self.scratch.cleanup()

    def run_script(self, *arguments):
        done = subprocess.run([sys.executable, "-B", SCRIPT, "--bundle", self.bundle, *arguments],
                              capture_output=True, text=True)
        return done.returncode, done.stdout, done.stderr

    def files(self, output):
        return [line.split()[0] for line in output.splitlines() if line.startswith("TAB_")]

    def test_ours_are_the_parts_from_the_first_that_carry_the_mark(self):
        status, output, _ = self.run_script()
        self.assertEqual(status, 0)
        self.assertEqual(self.files(output), ["TAB_Describe_1.tab", "TAB_Describe_2.tab", "TAB_Describe_3.tab"])
        self.assertIn("TAB_Describe_1.tab  (shared)", output)
        self.assertIn("TAB_Describe_3.tab  home/chat/ guild/talk/", output)

    def test_a_part_tells_its_new_ids_its_help_pages_and_the_others_apart(self):
        _, output, _ = self.run_script("2001")
        self.assertEqual(output.splitlines(), [
            "TAB_Describe_2.tab  home/",
            "    new ids: 2000-2002 2010",
            "    help pages of rules: 1",
            "    ids below 2000: 10",
        ])

    def test_a_folder_may_use_the_shared_part_and_those_of_the_folders_that_hold_it(self):
        cases = {
            "home/chat/": ["TAB_Describe_1.tab", "TAB_Describe_2.tab", "TAB_Describe_3.tab"],
            "home/mail/": ["TAB_Describe_1.tab", "TAB_Describe_2.tab"],
            "guild/talk/rules/": ["TAB_Describe_1.tab", "TAB_Describe_3.tab"],
            "guild/": ["TAB_Describe_1.tab"],
            "arena/": ["TAB_Describe_1.tab"],  # its part comes after a studio's, so it is not one of ours
        }
        for folder, files in cases.items():
            status, output, _ = self.run_script(folder)
            self.assertEqual((status, self.files(output)), (0, files), folder)

    def test_an_id_that_no_part_of_ours_holds_fails_and_says_so(self):
        status, output, errors = self.run_script("3001", "12")
        self.assertEqual(self.files(output), ["TAB_Describe_3.tab"])
        self.assertEqual((status, errors.strip()), (1, "No part of ours holds text 12."))

    def test_the_free_runs_are_the_new_ids_that_no_part_holds(self):
        cases = [((), ["2011-2499 (489)", "2501-2999 (499)", "3002-8999 (5998)"]),
                 (("5",), ["2003-2009 (7)", "2011-2499 (489)", "2501-2999 (499)", "3002-8999 (5998)"]),
                 (("6000",), ["No run of 6000 new ids is free."]),
                 (("490",), ["2501-2999 (499)", "3002-8999 (5998)"])]
        for count, runs in cases:
            status, output, _ = self.run_script("--free", *count)
            self.assertEqual(status, 0)
            self.assertEqual(output.splitlines(), runs, count)

    def test_a_wrong_argument_shows_the_usage(self):
        for arguments in [("--free", "many"), ("home",)]:
            status, _, errors = self.run_script(*arguments)
            self.assertNotEqual(status, 0, arguments)
            self.assertIn("text-parts [--bundle BUNDLE]", errors, arguments)


if __name__ == "__main__":
    unittest.main()
