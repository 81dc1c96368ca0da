"""The dimension summon, and the return and conversion of heroes."""
from itertools import cycle, islice

from heroes.roster import HEROES, RACES
from modes.rewards import HERO_EXP, gives_one_of
from sheet import table

POOLS = [(1,), (2,), (3,), (4, 5)]  # races
# By star: the star it goes back to, copies, race stand-ins, stand-ins of any race, price.
RETURNS = {7: (0, 2, 8, 0, (1020, 10)), 8: (0, 2, 17, 0, (1020, 20)), 9: (0, 3, 25, 0, (1020, 30)),
           10: (9, 2, 6, 1, (1021, 10)), 11: (9, 4, 10, 2, (1021, 20)), 12: (9, 6, 22, 4, (1021, 30)),
           13: (9, 8, 34, 6, (1021, 40))}


def _heroes(races, star):
    return [hero for hero in HEROES if hero.race in races and hero.star == star]


def _section(races, star):
    """The shards that a pool shows for a star. The rare pool fills its fixed lengths with other races' heroes."""
    count = 30 if star == 4 else 50
    shards = [(hero.shard, count) for hero in _heroes(races, star)]
    if len(races) == 1:
        return shards
    # The shards of a random hero of the pool's races, at the section's star.
    mixed = (1600044, 1600045) if star == 4 else (1600054, 1600055)
    others = [(hero.shard, count) for hero in _heroes((1, 2, 3), star)]
    return ([(item, 15) for item in mixed] + shards + others)[:7 if star == 4 else 14]


def drops():
    rows = {5051 + n: gives_one_of((hero.shard, 50) for hero in _heroes((race,), 5)) for n, race in enumerate((4, 5))}
    for pool, races in enumerate(POOLS, 1):
        kind, common = gives_one_of(_section(races, 4))
        rare = _section(races, 5)
        rows[5001 + 10 * pool] = kind, common + [(*shard, 25 * len(common) // len(rare)) for shard in rare]
        rows[5002 + 10 * pool] = gives_one_of(rare)
    return rows


def tables():
    yield table("TAB_ProphetCrystal", "Dropid u_Demand Ensure EnDropid s_Des1 u_ShowItem1 s_Des2 u_ShowItem2",
                ((5001 + 10 * pool, (1008, 1), 10 * len(races), 5002 + 10 * pool, "4星英雄碎片（80%）", _section(races, 4),
                  "5星英雄碎片（20%）", _section(races, 5)) for pool, races in enumerate(POOLS, 1)))
    yield table("TAB_ProphetCards", "Dropid u_Demand",
                ((drop, (HERO_EXP, 1000 if drop < 5051 else 2000)) for drop in (5012, 5022, 5032, 5051, 5052)))
    yield table("TAB_ProphetExchange", "Race Star u_Hero u_Demand",
                ((race, star, [(hero.id, 100) for hero in islice(cycle(_heroes((race,), star)), count)], (1009, price))
                 for race in (1, 2, 3) for star, count, price in ((4, 4, 20), (5, 8, 100))))
    yield table("TAB_Return", "RaceId HeroStar ReturnStar SelfNum u_ItemReturn u_Cost",
                ((race, star, back, copies,
                  [(10020 + race, own)] + [(10031 + race, 1)] * (star == 13) + [(10031, wild)] * (wild > 0), price)
                 for race in RACES for star, (back, copies, own, wild, price) in RETURNS.items()))
    yield table("TAB_Exchange", "HeroRace Star HeroNumber u_TargetRace u_Cost",
                ((race, 10 + n, 5 + 2 * n, [1, 2, 3] if race <= 3 else [4, 5], (1021, 10 + 10 * n))
                 for race in RACES for n in range(4)))
