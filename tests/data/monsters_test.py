"""The stages' foes are troops: a stage fields one family of monsters and a chapter one or two, the idle field's waves
come from the chapter's own, and no two kinds of monster share a silhouette."""
import sys
import unittest
from itertools import combinations
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "tables"))
import sheet  # noqa: E402,F401  (sets where the generators read)
from bestiary_test import silhouette  # noqa: E402
from heroes import bestiary, campaign, monsters  # noqa: E402


def family(shape):
    return (shape - monsters.FIRST_SHAPE) // 1000


class Monsters(unittest.TestCase):
    def test_kinds_differ_in_silhouette(self):
        kinds = {(kind_family, job): silhouette(look) for (kind_family, job, colouring), (_, look) in monsters.KINDS.items()
                 if colouring == 1}
        alike = [(one, other) for one, other in combinations(kinds, 2) if kinds[one] == kinds[other]]
        self.assertEqual(alike, [])

    def test_the_chiefs_wear_bodies_of_their_own_and_no_gilt_plate(self):
        chiefs = {(kind_family, colouring): look for (kind_family, job, colouring), (_, look) in monsters.KINDS.items()
                  if job == monsters.CHIEF}
        bodies = {key: (look.torso, look.wear) for key, look in chiefs.items() if key[1] == 1}
        alike = [(one, other) for one, other in combinations(bodies, 2) if bodies[one] == bodies[other]]
        self.assertEqual(alike, [])
        # plate of the quality's finish is what every chief wore: a plate must be of the chief's own metal
        def trunk(look):
            return dict(word.split("=", 1) for word in look.torso.split())

        gilt = [key for key, look in chiefs.items() if float(trunk(look).get("plate", 0)) and "trim" not in trunk(look)]
        self.assertEqual(gilt, [])

    def test_a_stage_fields_one_family_and_a_chapter_one_or_two(self):
        rows = campaign._tuned_monsters()
        stages = {stage: campaign._stage_row(stage, rows) for stage in range(campaign.LAST_STAGE + 1)}
        gang = {member.shape for member in bestiary.GANG_DRAWN.values()}
        chapters, mixed, robbed = {}, [], []
        for stage in range(1, campaign.LAST_STAGE + 1):
            shapes = {rows[id][8] for id, _ in stages[stage][1]}  # RoleShapesID
            if shapes <= gang:  # the prologue's gang, apart from the families
                robbed.append(stage)
                continue
            families = {family(shape) for shape in shapes}
            if len(families) != 1:
                mixed.append(stage)
            chapters.setdefault((stage - 1) // campaign.CHAPTER_STAGES, set()).update(families)
        self.assertEqual(mixed, [])
        self.assertEqual(robbed, [1])  # the gang bars the first stage's road, as its story tells
        self.assertEqual([chapter for chapter, families in chapters.items() if not 1 <= len(families) <= 2], [])
        self.assertEqual(len(set().union(*chapters.values())), len(monsters.FAMILIES))  # and every family is met
        # The idle field's waves between battles are the chapter's own foes.
        strays = [(chapter, id) for chapter, families in chapters.items() for id in campaign._shown(stages, chapter)
                  if family(rows[id][8]) not in families]
        self.assertEqual(strays, [])


if __name__ == "__main__":
    unittest.main()
