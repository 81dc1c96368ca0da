"""The bosses of the modes read apart: no two of different names share a silhouette, nor a boss with a kind of
monster of the troops, and no guild chapter's boss is the one before it. The prologue's foes are the rust-clawed
gang, figures of their own that no hero's face stands for."""
import json
import sys
import unittest
from itertools import combinations
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "tables"))
import sheet  # noqa: E402,F401  (sets where the generators read)
from heroes import bestiary, monsters  # noqa: E402
from heroes.looks import look_of  # noqa: E402
from heroes.roster import BY_ID, HEROES  # noqa: E402
from modes import guild  # noqa: E402
from shared import prologue  # noqa: E402

DATA = Path(__file__).resolve().parents[2] / "bundle" / "src" / "data"
RESOURCES = Path(__file__).resolve().parents[2] / "bundle" / "res"


def silhouette(look):
    """What draws a figure's outline: its skull and the templates of the parts that stand out of it."""
    def templates(text):
        return frozenset(part.split()[0] for part in text.split(" + ") if part.strip())

    return (look.skull, *(templates(part) for part in (look.hair, look.ears, look.mask, look.back, look.tail,
                                                       look.weapon, look.offhand)))


class Bosses(unittest.TestCase):
    def test_bosses_of_different_names_differ_in_silhouette(self):
        drawn = [(boss.name, silhouette(look)) for _, boss, look in bestiary.bosses()]
        alike = [(one, other) for (one, shape), (other, other_shape) in combinations(drawn, 2)
                 if one != other and shape == other_shape]
        self.assertEqual(alike, [])

    def test_a_boss_differs_in_silhouette_from_every_kind_of_the_troops(self):
        troops = {silhouette(look): kind.name for kind, look in monsters.KINDS.values()}
        alike = [(boss.name, troops[silhouette(look)]) for _, boss, look in bestiary.bosses() if silhouette(look) in troops]
        self.assertEqual(alike, [])

    def test_each_chapter_of_the_guild_boss_has_another_boss_than_the_one_before(self):
        monsters = guild.monsters()
        shapes = [monsters[36000 + chapter][8] for chapter in guild.CHAPTERS]  # RoleShapesID
        repeated = [chapter for chapter, (before, shape) in enumerate(zip(shapes, shapes[1:]), 2) if before == shape]
        self.assertEqual(repeated, [])
        self.assertTrue(all(shape in dict(bestiary.root_scales()) for shape in shapes))

    def test_the_guild_dungeon_fights_each_chapters_boss_named_by_its_hero(self):
        monsters, bosses = guild.monsters(), dict(bestiary.root_scales())
        fought = [(chapter, guild._chapter(chapter)) for chapter in guild.CHAPTERS]
        unlike = [chapter for chapter, (_, (hero, _), _, ((monster, _),), *_) in fought
                  if monsters[monster][8] not in bosses or monsters[monster][0] != BY_ID[hero].name]
        self.assertEqual(unlike, [])  # drawn as a boss of the bestiary (RoleShapesID), named as the hero that badges it

    def test_a_giant_towers_over_the_troop_it_leads(self):
        apes = [boss.scale for _, boss, _ in bestiary.bosses() if boss.name == "雪原巨猿"]
        others = [boss.scale for mode, boss, _ in bestiary.bosses() if mode == "trial" and boss.name != "雪原巨猿"]
        self.assertGreater(min(apes), max(kind.scale for kind, _ in monsters.KINDS.values()))
        self.assertGreater(min(apes), max(others))

    def test_a_boss_stands_as_large_on_its_screens_as_in_battle_unless_a_seat_or_a_cell_holds_it(self):
        def root(family, shape):
            document = json.loads((RESOURCES / family / f"{family}_{shape}.skel").read_text(encoding="utf-8"))
            return document.get("bones", {}).get("root", {}).get("scale")

        unlike = []
        for mode, boss, _ in bestiary.bosses():
            battle, screens = root("sanim", boss.shape), root("sbody", boss.shape)
            kept = mode in bestiary.UNGROWN + bestiary.CELLED
            if (battle is None) != (boss.scale == 1) or screens != (None if kept else battle):
                unlike.append((mode, boss.name, battle, screens))
        self.assertEqual(unlike, [])

    def test_the_temple_guardians_wear_bodies_of_their_own(self):
        def body(look):
            return look.torso, look.coat, look.legs

        guardians = [(boss.name, body(look)) for mode, boss, look in bestiary.bosses() if mode == "temple"]
        alike = [(one, other) for (one, shape), (other, other_shape) in combinations(guardians, 2) if shape == other_shape]
        self.assertEqual(len(guardians), 6)
        self.assertEqual(alike, [])



class Gang(unittest.TestCase):
    def test_the_prologues_foes_are_the_gang_and_its_own_side_heroes(self):
        units = [(position, config) for _, kind, config, position, *_ in prologue._units() if kind == prologue.MONSTER]
        foes = {config for position, config in units if position >= 10}
        self.assertEqual(foes, set(bestiary.GANG_DRAWN))
        self.assertEqual([config for config in foes if config in BY_ID], [])
        self.assertTrue(all(config in BY_ID for position, config in units if position < 10))
        # Each borrows a hero's skills, which its script's blows name.
        self.assertTrue(all(bestiary.GANG_BORROWS[config] in BY_ID for config in foes))

    def test_the_gang_speaks_in_the_prologue_and_the_first_stage_under_its_own_portraits(self):
        gang = {member.shape for member in bestiary.GANG_DRAWN.values()}
        heroes = {int(f"{hero.id}1") for hero in HEROES}  # a hero's portrait at its first star
        spoken = []
        for name in ("TAB_FirstFightDialogue_1.tab", "TAB_MainStory_1.tab"):
            for line in (DATA / name).read_text(encoding="utf-8").splitlines():
                cells = line.rsplit(", ", 2)
                if line.startswith("TAB_") and "[-1]" not in line and cells[-1].rstrip("}") == "2":  # on the right
                    spoken.append((name, int(cells[-2])))
        self.assertGreater(len(spoken), 5)
        self.assertEqual([(name, portrait) for name, portrait in spoken if portrait not in gang], [])
        self.assertFalse(gang & heroes)

    def test_the_gang_reads_apart_from_each_other_the_bosses_the_troops_and_the_heroes(self):
        members = [(member.name, silhouette(look)) for _, member, look in bestiary.gang()]
        self.assertEqual(len({shape for _, shape in members}), len(members))
        others = {silhouette(look) for _, _, look in bestiary.bosses()}
        others |= {silhouette(look) for _, look in monsters.KINDS.values()}
        others |= {silhouette(look) for hero in HEROES if (look := look_of(hero))}
        self.assertEqual([name for name, shape in members if shape in others], [])

    def test_the_gangs_chief_towers_over_its_raiders_in_a_body_of_its_own(self):
        looks = {member.name: (member, look) for _, member, look in bestiary.gang()}
        chief, chief_look = looks.pop("锈爪头目")
        self.assertGreater(chief.scale, max(member.scale for member, _ in looks.values()))
        self.assertIn("scrap", chief_look.wear)
        self.assertTrue(chief_look.weapon.startswith("claws"))


if __name__ == "__main__":
    unittest.main()
