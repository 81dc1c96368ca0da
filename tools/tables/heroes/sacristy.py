"""What strengthens many heroes at once: the hallows of the sacristy and the slots of the resonance tower."""
from heroes.curves import through
from heroes.roster import RACE_NAMES, RACES
from sheet import NO_PAIRS, table

GOLD, DIAMOND, RESONANCE_KEY, HOLY_WATER, HOLY_DUST, HOLY_CORE = 8001, 8002, 1014, 1025, 1030, 1031
TOP_LEVEL, TOP_ADVANCE, STARS = 160, 16, 5


def _level_rows(race):
    water = through({1: 4, 2: 6, 5: 8, 10: 18, 11: 20, 19: 36})
    attack = through({1: 82, 2: 164, 5: 409, 10: 818, 11: 900, 19: 1882, 60: 12400, 110: 34000, 160: 64512})
    life = through({1: 885, 2: 1770, 5: 4423, 10: 8847, 11: 9731, 19: 20347, 60: 139000, 110: 394000, 160: 770785})
    for level in range(1, TOP_LEVEL + 1):
        base = [(7, attack(level)), (6, life(level))]
        exp = 20 + 10 * ((level - 1) // 10)
        if level == TOP_LEVEL:
            yield race, level, NO_PAIRS, 0, 0, NO_PAIRS, base
        else:
            yield race, level, [(HOLY_WATER, water(level)), (GOLD, 20000 + 30000 * level)], 10, exp, [(7, exp // 2), (6, exp * 5)], base


def _advance_rows(race):
    for step in range(TOP_ADVANCE * STARS + 1):
        advance, star = divmod(step, STARS)
        gain = [] if not step else [(5, 10)] if not star else [(11 if star % 2 else 10, 100)]
        band = (step + 1) // STARS
        cores = 2 << band if band <= 6 else 128 + 32 * (band - 6)
        cost = [(HOLY_CORE, cores), (HOLY_DUST, 5 * cores)] if advance < TOP_ADVANCE else []
        yield race, advance, star, gain, cost, min(10 * (advance + 1), TOP_LEVEL), 80


def tables():
    yield table("TAB_HallowsRule", "s_Name Icon u_NeedHero s_Des s_DesShow",
                ((f"{name}圣器", race, (race, 5, 1), f"解锁后，所有{name}英雄都将获得圣器的属性加成。", "沉睡的圣器，正等待一位英雄将它唤醒。")
                 for race, name in RACE_NAMES.items()))
    yield table("TAB_HallowsLevel", "Race Lv u_Cost StepExp MaxExp u_ExpAtt u_Attribute",
                (row for race in RACES for row in _level_rows(race)))
    yield table("TAB_HallowsAdv", "Race Adv Star u_Attribute u_Cost NeedHallLv NeedLv",
                (row for race in RACES for row in _advance_rows(race)))
    keys = through({2: 200, 10: 1000, 20: 3000, 30: 7000, 35: 10000})
    yield table("TAB_Resonance", "u_ClearKey ColdDown u_CdClear",
                (((RESONANCE_KEY, keys(slot)) if slot > 1 else [], 1440, (DIAMOND, 100)) for slot in range(1, 36)))
