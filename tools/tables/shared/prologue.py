"""The two battles of the prologue. The script names each beat's blow; the life of every unit follows from it."""
from typing import NamedTuple

from heroes.bestiary import GANG_BORROWS, gang_member
from sheet import table

MONSTER, ARTIFACT = 4, 2
NORMAL, SKILL, ULTIMATE = 0, 1, 3
# The rust-clawed gang, its chief in the middle; the player's side are heroes that he will meet again.
BANDITS = {10: gang_member("锈爪打手"), 12: gang_member("锈爪刀客"), 14: gang_member("锈爪头目"),
           16: gang_member("锈爪炸弹手"), 18: gang_member("锈爪卜婆")}
APPRENTICES = {2: 13303, 4: 11202, 6: 22203}
GUARDIANS = {1: 33515, 3: 41501, 5: 31512, 7: 42502, 9: 44505}
# Battle: [(units by position, life, level, on the field from the start)]
SIDES = {1: [(APPRENTICES, 1000, 100, False), (BANDITS, 100000, 225, False)],
         2: [(BANDITS, 100000, 225, True), (GUARDIANS, 100000, 225, False)]}


class Blow(NamedTuple):
    actor: int
    slot: int
    targets: tuple
    change: int  # of each target's life
    taunt: int = 0
    critical: bool = False
    shout: str = ""


FOES, ALLIES = tuple(BANDITS), tuple(GUARDIANS)
# Battle: its rounds. A number is a scene of TAB_FirstFightDialogue.
SCRIPT = {
    1: [[1, Blow(4, NORMAL, (10,), -120, taunt=1), Blow(6, NORMAL, (12,), -150), Blow(10, NORMAL, (2,), -1000, taunt=2),
         2, Blow(14, ULTIMATE, (4, 6), -1000, taunt=3, critical=True), 3]],
    2: [[4, Blow(3, SKILL, (10, 12), -16000, taunt=4), Blow(12, SKILL, (1, 3), -18000), Blow(5, SKILL, (10, 12), -14000),
         Blow(14, SKILL, (3, 5, 7), -15000, taunt=5), Blow(7, SKILL, (14, 16, 18), -22000),
         Blow(16, SKILL, (9,), -30000), Blow(10, SKILL, (1,), -26000), 7],
        [Blow(14, ULTIMATE, ALLIES, -32000, critical=True), Blow(18, NORMAL, (3,), -9000, taunt=6), 8,
         Blow(9, ULTIMATE, ALLIES, 40000, taunt=7, shout="生命恢复"), Blow(1, ULTIMATE, FOES, -12000),
         Blow(5, ULTIMATE, (12,), -30000, critical=True), Blow(12, NORMAL, (3,), -11000),
         Blow(3, NORMAL, (12,), -28000, critical=True), Blow(16, ULTIMATE, ALLIES, -14000), 9],
        [Blow(7, ULTIMATE, (10, 14, 16, 18), -36000, taunt=8, critical=True), Blow(10, NORMAL, (1,), -9000),
         Blow(1, NORMAL, (10,), -22000), Blow(14, SKILL, (3, 5, 9), -12000), Blow(9, SKILL, (3,), 24000, shout="生命恢复"),
         Blow(5, NORMAL, (16,), -30000, taunt=9), 10, Blow(3, ULTIMATE, (14, 18), -99999, critical=True), 11]],
}


def _units():
    for battle, sides in SIDES.items():
        if battle == 2:
            yield battle, ARTIFACT, 1, 0, 0, 1, True
        for units, life, level, present in sides:
            yield from ((battle, MONSTER, hero, position, life, level, present) for position, hero in units.items())


def _beats(battle):
    heroes = {position: hero for units, *_ in SIDES[battle] for position, hero in units.items()}
    full = dict(sorted((position, life) for units, life, *_ in SIDES[battle] for position in units))
    lives = dict(full)
    for number, beats in enumerate(SCRIPT[battle], 1):
        for beat in beats:
            scene, blow = (beat, Blow(0, 0, (), 0)) if isinstance(beat, int) else (0, beat)
            assert scene or all(lives[unit] for unit in (blow.actor, *blow.targets)), f"{blow} involves a fallen unit"
            for target in blow.targets:
                lives[target] = min(max(lives[target] + blow.change, 0), full[target])
            # A member of the gang uses the skills of the hero that it borrows them from.
            hero = GANG_BORROWS.get(heroes.get(blow.actor), heroes.get(blow.actor))
            skill = 0 if scene else (hero * 10 + blow.slot) * 10 + 1
            yield (battle, number, blow.taunt, scene, blow.actor, skill, skill * 10, list(lives.values()),
                   [blow.critical and unit in blow.targets for unit in lives], [[] for _ in lives],
                   [[blow.shout] if blow.shout and unit in blow.targets else [] for unit in lives])


def tables():
    yield table("TAB_FirstFightHero", "BattleId WarType ConfigId Position HeroHp HeroLv Isinit", _units())
    yield table("TAB_FirstFightPlay", """Battle_id Round Qipao_id StoryGroup_id Position Skill_id Effect_id u_Hp u_Strike
        u_BuffId u_BuffShow""", (beat for battle in SCRIPT for beat in _beats(battle)))
