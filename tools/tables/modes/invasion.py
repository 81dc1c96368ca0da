"""The otherworld invasion: its four layers, rivals, cave boss and relics."""
from heroes import statuses as st
from heroes.bestiary import boss
from heroes.curves import through
from heroes.roster import JOB_NAMES, RACE_NAMES
from modes.enemies import ELITES, elite, monster
from modes.rewards import DIAMOND, FIVE_STAR_SHARD, FOUR_STAR_SHARD, GOLD, MEDAL, gives
from sheet import table

START, HEAL, REVIVE, SHOP, CAVE = 1, 30001, 40001, 60001, 70001
# The cells of each layer. Rivals (r) and hire cells (h) are numbered as they come.
LAYERS = [".hrhrr+rrrhrrrrr*+r", ".r+rrr+hhr$rrhrr+*r", ".*+rrr$+*rrhrrrr*+r", ".*+rrr$+*rrhrrcr*+r"]
RIVALS = range(10001, 10042)
RIVAL_ICONS = {**dict.fromkeys((10003, 10006, 10011, 10016, 10019, 10025, 10027, 10031), 8),
               **dict.fromkeys((10012, 10022, 10032, 10041), 10)}
STRENGTH = through({10001: 4000, 10002: 4500, 10003: 4000, 10004: 5000, 10005: 5500, 10041: 15000})
RIVAL_DROPS = {10001: 14112, 10002: 14113, 10003: 14213, 10004: 14114, 10005: 14115, 10041: 14149}
# Target, qualities, and the numbers of the relics. A relic's number names it: a word of its element and a word of its
# kind, and its picture is that kind drawn in that element's colours, so that name and picture always agree.
RELICS = [((0,), (2, 3, 4), (1008, 1009, 1010, 1020, 1021, 1022)), ((0,), (2, 3), (1011, 1015, 1016)),
          ((0,), (3, 4), (1001, 1006, 1012, 1013, 1014, 1017, 1018, 1019, 1023, 1024)), ((0,), (4,), (1002, 1003, 1007)),
          ((1, 1), (3, 4), (1027,)), ((1, 2), (3, 4), (1032, 1033)), ((1, 3), (3, 4), (1030, 1031)),
          ((1, 4), (3, 4), (1028, 1029)), ((1, 5), (3, 4), (1025, 1026)), ((2, 1), (4,), (1004,)),
          *(((2, job), (2, 3), range(first, first + 5)) for job, first in ((1, 1049), (2, 1034), (3, 1044), (4, 1039)))]
RELIC_WORDS = "晨露 赤焰 磐石 疾风 星辉 月影 古木 雷鸣 霜华".split(), "之心 之刃 之盾 之羽 之瞳".split()


def relic_picture(number):
    """The number of a relic's picture: its kind's place in tens, its element's in units, each from 1."""
    return 10 * (number % 5 + 1) + number // 5 % 9 + 1


def _relics():
    for target, qualities, numbers in RELICS:
        for number in numbers:
            for quality in qualities:
                id = 10 * number + quality - 1
                name = RELIC_WORDS[0][number // 5 % 9] + RELIC_WORDS[1][number % 5]
                yield id, name, target, quality, relic_picture(number)


def _maps():
    numbered = {"r": iter(RIVALS), "h": iter(range(20001, 20009))}
    fixed = {".": START, "+": HEAL, "*": REVIVE, "$": SHOP, "c": CAVE}
    for layer, cells in enumerate(LAYERS, 1):
        yield from [(layer, [[fixed.get(cell) or next(numbered[cell])] for cell in cells], 1000)] * 3


def _rival_drop(id):
    return RIVAL_DROPS.get(id, 14300 + id % 100)


def _rival(id):
    n, icon = id - RIVALS[0], RIVAL_ICONS.get(id, 9)
    qualities = (2,) if n == 0 else (2, 3) if n < 3 else (4,) if icon == 10 else (3,) if n < 22 else (3, 4)
    ranks = (1, 3) if id == RIVALS[-1] else ((101, 200), (51, 100), (21, 50), (4, 20))[n // 10]
    return (ranks, STRENGTH(id), 3002, _rival_drop(id), _rival_drop(id), icon - 7, 1 if icon == 8 else 2,
            sorted(relic[0] for relic in _relics() if relic[3] in qualities), n - 20)


def skills():
    rows = {}
    for id, name, target, quality, _ in _relics():
        bonus = st.BONUSES[id // 10 % 5]
        whom = "全体" if target == (0,) else (RACE_NAMES if target[0] == 1 else JOB_NAMES)[target[1]]
        rows[id] = name, f"{whom}英雄的{bonus.word}提升{5 * (quality - 1)}%。", bonus, quality, 0
    return rows


def monsters():
    # The cave lord grows in rank as the layers deepen.
    return {37000 + n: monster(elite(n), 40000 * n, boss=True, drawn=boss("cave", 1 + (n > 32) + (n > 64)))
            for n in range(1, 96)}


def drops():
    return {**{_rival_drop(id): gives((GOLD, 2 * STRENGTH(id)), (MEDAL, STRENGTH(id) // 200)) for id in RIVALS},
            **{14000 + layer: gives((FOUR_STAR_SHARD, 5 * layer), (DIAMOND, 20 * layer)) for layer in range(1, 5)},
            14247: gives((FIVE_STAR_SHARD, 10), (MEDAL, 200))}


def tables():
    yield table("TAB_ConquerRegister", "Type Icon",
                {START: (0, 0), **{id: (1, RIVAL_ICONS.get(id, 9)) for id in RIVALS},
                 **dict.fromkeys(range(20001, 20009), (2, 3)), HEAL: (3, 7), REVIVE: (4, 5), SHOP: (6, 6), CAVE: (7, 11)})
    yield table("TAB_ConquerMap", "Layer u_Content Weight", _maps())
    yield table("TAB_ConquerChallenger", """u_ArenaRank Coefficient FightGround Dropid DropShow Appearance SkillIcon
        u_DropSkill ShowLv""", {id: _rival(id) for id in RIVALS})
    yield table("TAB_ConquerCave", "ReviseLv Dropid FightGround", {CAVE: (1, 14247, 3002)})
    boss = through({1: 37001, 31: 37001, 32: 37002, 500: 37095})
    yield table("TAB_ConquerCaveMonster", "s_Name u_Monster Formationid",
                (("洞窟之主", [(boss(level), 5)], 5) for level in range(1, 501)))
    yield table("TAB_ConquerEmploy", "u_Employ",
                {20001 + n: ([ELITES[(n + 5 * place) % len(ELITES)].id for place in range(4)],) for n in range(12)})
    yield table("TAB_ConquerReward", "Dropid", zip(range(14001, 14005)))
    yield table("TAB_ConquerShop", "ShopType", {SHOP: (13,)})
    yield table("TAB_ConquerSkill", "u_TargetType Quality SkillId Weight s_Describe Power ShowPic",
                {id: (target, quality, id, {2: 500, 3: 200, 4: 100}[quality], name, 100, picture)
                 for id, name, target, quality, picture in _relics()})
