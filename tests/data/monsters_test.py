"""The stages' foes are troops: a stage fields one family of monsters and a chapter one or two, and no two kinds of
monster share a silhouette."""
import sys
import unittest
from itertools import combinations
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "tables"))
import sheet  # noqa: E402,F401  (sets where the generators read)
from bestiary_test import silhouette  # noqa: E402
from heroes import campaign, monsters  # noqa: E402


def family(shape):
    return (shape - monsters.FIRST_SHAPE) // 1000


class Monsters(unittest.TestCase):
    def test_kinds_differ_in_silhouette(self):
        kinds = {(kind_family, job): silhouette(look) for (kind_family, job, colouring), (_, look) in monsters.KINDS.items()
                 if colouring == 1}
        alike = [(one, other) for one, other in combinations(kinds, 2) if kinds[one] == kinds[other]]
        self.assertEqual(alike, [])

    def test_a_stage_fields_one_family_and_a_chapter_one_or_two(self):
        rows = campaign._tuned_monsters()
        chapters, mixed = {}, []
        for stage in range(1, campaign.LAST_STAGE + 1):
            families = {family(rows[id][8]) for id, _ in campaign._team(stage, rows)}  # RoleShapesID
            if len(families) != 1:
                mixed.append(stage)
            chapters.setdefault((stage - 1) // campaign.CHAPTER_STAGES, set()).update(families)
        self.assertEqual(mixed, [])
        self.assertEqual([chapter for chapter, families in chapters.items() if not 1 <= len(families) <= 2], [])
        self.assertEqual(len(set().union(*chapters.values())), len(monsters.FAMILIES))  # and every family is met


if __name__ == "__main__":
    unittest.main()
