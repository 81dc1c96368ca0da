"""Composing equipment, set bonuses and equipment souls."""
from heroes.roster import RACES
from sheet import NO_PAIRS, table

GOLD, DIAMOND, SOUL_CRYSTAL, SOUL_SAND = 8001, 8002, 1018, 1019
SLOTS = range(1, 5)
COMPOSE_GOLD = dict(enumerate((1056, 2323, 4994, 10487, 21498, 42996, 83842, 156784, 285346, 485088, 771289, 1164646,
                               1700383, 2380536, 3213723, 4145702), 2))
SETS = {303: (200, 300, 100), 401: (400, 500, 200), 402: (500, 700, 400), 403: (700, 900, 400), 404: (800, 1100, 500),
        501: (1000, 1300, 500), 502: (1100, 1500, 600), 503: (1200, 1700, 700), 504: (1400, 1900, 700),
        505: (1500, 2000, 800), 506: (1600, 2100, 800)}
SOUL_CRYSTALS = (50, 100, 150, 220, 320, 450, 0)


def equipment(slot, tier):
    return 1400000 + slot * 100 + tier


def _server_steps():
    """Key in TAB_Forging to (item type, item, count, chance, what a failure returns, player level)."""
    steps = {1000 + 100 * (slot - 1) + tier: (4000 + slot, equipment(slot, tier), 3, 10000, NO_PAIRS, 0)
             for slot in SLOTS for tier in range(1, 17)}
    odds = [(2, 2000, 10000), (3, 4000, 20000), (4, 6000, 30000), (5, 10000, 50000)]
    runes = [(7001, rune, count, chance, [(GOLD, refund)], 50) for rune in (1401101, 1401102) for count, chance, refund in odds]
    return {**steps, **dict(enumerate(runes, 2001))}


def tables():
    yield table("TAB_EquipComp", "NeedNum u_Consume NeeditemId",
                {equipment(slot, tier): (3, [(GOLD, gold)], equipment(slot, tier - 1))
                 for slot in SLOTS for tier, gold in COMPOSE_GOLD.items()})
    yield table("TAB_EquipSuitet", "Quality Star u_Suite",
                {id: (*divmod(id, 100), [(2, 10, two), (3, 11, three), (4, 10, four)]) for id, (two, three, four) in SETS.items()})
    yield table("TAB_ForgeOpen", "HeroRace Position u_Cost u_ClearAttr",
                ((race, slot, [(race, 5, 1)], [(11 if slot % 2 else 10, 300)]) for race in RACES for slot in SLOTS))
    yield table("TAB_ForgeLevel", "Position Level Skill Skillup u_Cost EffQuality EffStar u_Recast",
                ((slot, level, slot, level, [(SOUL_CRYSTAL, count), (SOUL_SAND, 4 * count)] if count else [], 5, level,
                  (DIAMOND, 100 * level) if level else []) for slot in SLOTS for level, count in enumerate(SOUL_CRYSTALS)))

    steps = {id: (kind, item, [(item, count), (GOLD, 1000)], chance, [(item + 1, 1)], refund, level)
             for id, (kind, item, count, chance, refund, level) in _server_steps().items()}
    yield table("TAB_Compose", "Itemid u_Consume Probability u_Success u_Fail NeedLv", (step[1:] for step in steps.values()))
    yield table("TAB_Forging", "ItemType u_Consume SuccessProbability u_SuccessResult u_FailResult NeedLv",
                {id: (step[0], *step[2:]) for id, step in steps.items()})
    yield table("TAB_ForgeClear", "HeroRace Position u_Cost u_ClearAttr",
                ((race, slot, (race, 5, 1), [(2, 526), (3, 82), (4, 49)]) for race in RACES for slot in SLOTS))
    yield table("TAB_ForgeReturn", "Substitute", ((10020 + race,) for race in RACES))
