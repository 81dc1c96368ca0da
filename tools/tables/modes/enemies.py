"""Monsters made to a power, each borrowing the strength and the skills of a hero; a team wears the looks of one
family of monsters."""
from bisect import bisect_left

from heroes.campaign import monster_row
from heroes.growth import attributes, power
from heroes.monsters import ORDER, kind_of
from heroes.roster import BY_ID, HEROES, MAGE, STAR_LEVEL_CAPS, SUPPORT, TANK, WARRIOR

PLACES = {1: (2, 4, 6, 7, 9), 2: (1, 3, 4, 6, 8), 4: (2, 5, 7, 8, 9), 5: (1, 3, 5, 7, 9)}  # by formation
JOBS = (TANK, WARRIOR, WARRIOR, MAGE, SUPPORT)
ELITES = [hero for hero in HEROES if hero.star == 5]
LEVELS = range(1, max(STAR_LEVEL_CAPS.values()) + 1)
BOSS_LIFE = 6


def _star(hero, level):
    return next(star for star, cap in STAR_LEVEL_CAPS.items() if star >= hero.star and cap >= level)


def monster(hero, fight, boss=False, drawn=None):
    def values_at(level):
        life, *rest = attributes(hero, level, _star(hero, level))
        return life * (BOSS_LIFE if boss else 1), *rest

    level = min(1 + bisect_left(LEVELS, fight, key=lambda level: power(values_at(level))), LEVELS[-1])
    scale = fight / power(values_at(level))
    values = [max(1, round(value * scale)) for value in values_at(level)]
    return monster_row(hero, level, _star(hero, level), values, boss=boss, fight=fight, drawn=drawn)


def elite(seed):
    return ELITES[seed * 7 % len(ELITES)]


def team(monsters, ids, places, fight, race=None, drawn=None):
    """Adds a team of that total power to `monsters`, and gives its (id, position) pairs. `drawn` gives a boss of the
    bestiary by id; the others are one family of monsters, which goes round with the team's place in its table, and
    its colouring with each round."""
    ids = [id + 5 if id in BY_ID else id for id in ids]  # an id that is a hero's would be drawn as that hero
    turn = ids[0] // 10 + ids[0] % 10
    family, colouring = ORDER[turn % len(ORDER)], 1 + turn // len(ORDER)
    cast = []
    for id, job in zip(ids, JOBS):
        free = [hero for hero in ELITES if hero not in cast and race in (None, hero.race)] or cast
        fits = [hero for hero in free if hero.job == job] or free
        cast.append(fits[(id + id // 10) % len(fits)])
        if id not in monsters:
            again = sum(other.job == cast[-1].job for other in cast[:-1])  # a second of a kind wears the other colours
            kind = (drawn or {}).get(id) or kind_of(family, cast[-1].job, colouring + again)
            monsters[id] = monster(cast[-1], fight // len(ids), drawn=kind)
    return list(zip(ids, places))


def five(base):
    return range(base + 1, base + 6)
