"""Heroes and their three growth lines: level, break level and star."""
from heroes.curves import through
from heroes.roster import (HEROES, JOB_NAMES, MAGE, STAR_LEVEL_CAPS, SUPPORT, TANK, TOP_STAR, WARRIOR,
                           quality_of_star)
from heroes.skills import skill_level_at, tags
from sheet import NO_PAIRS, table

GOLD, DIAMOND, HERO_EXP, BREAK_STONE, SOUL_DUST = 8001, 8002, 8005, 1001, 8015
BASIC_ATTRIBUTES = (2, 3, 4, 5)  # life, attack, defence, speed
POWER_WEIGHTS = (0.4, 2, 2.666, 6.4)

# The basic attributes of an even hero by first star, and how each job leans away from them.
INITIAL = {1: (150, 32, 22, 26), 2: (180, 36, 26, 30), 3: (260, 52, 30, 42), 4: (360, 72, 35, 54), 5: (780, 150, 52, 98)}
RACIAL = {1: (390000, 82000, 28000, 36000), 2: (430200, 95500, 30300, 39000), 3: (490000, 104000, 33000, 41000),
          4: (570000, 118000, 36000, 44000), 5: (680000, 138000, 41000, 48000)}
LEANING = {WARRIOR: (1, 1, 1, 1), MAGE: (0.88, 1.12, 0.9, 1.02), TANK: (1.35, 0.76, 1.3, 0.92),
           SUPPORT: (1.04, 0.9, 1, 1.06)}
TUNED_INITIAL = {11202: (177, 38, 26, 30), 11407: (345, 76, 34, 55), 54506: (825, 140, 51, 101)}

# By break level: level cap, multiplier, stones and gold for the next level, skill slot gained.
BREAKS = [(30, 4761, 50, 10000, 1), (40, 5523, 100, 20000, 2), (50, 6407, 200, 40000, 0), (60, 7432, 500, 100000, 3),
          (80, 8621, 1000, 200000, 0), (100, 10000, 2000, 500000, 4), (999, 11670, 0, 0, 0)]
BREAK_GAIN = (200, 40, 16, 10)
STAR_GAIN = (200, 40, 0, 10)
FIRST_GAINING_STAR = 6
LIFE_MULTIPLE = through({1: 10000, 4: 10000, 5: 12000, 6: 18000, 10: 72000, 13: 166836})
ATTACK_MULTIPLE = through({1: 10000, 4: 10000, 5: 11500, 6: 16000, 10: 46000, 13: 92935})
DISMISSAL_STONES = through({1: 100, 2: 200, 3: 500, 4: 1000, 5: 5000, 6: 20000, 9: 150000, 10: 350000, 13: 1330000})
DISMISSAL_EXP = {1: 2, 2: 5, 3: 10, 4: 25}


def _leaned(values, hero):
    return tuple(round(value * lean) for value, lean in zip(values, LEANING[hero.job]))


def initial(hero):
    return TUNED_INITIAL.get(hero.id) or _leaned(INITIAL[hero.star], hero)


def racial(hero):
    return _leaned(RACIAL[hero.star], hero)


def top_break(star):
    return min(star, len(BREAKS) - 1)


def break_level_at(level):
    return next(index for index, row in enumerate(BREAKS) if level <= row[0])


def attributes(hero, level, star):
    """The basic attributes at the lowest break level that allows the level; docs/tables.md gives the formula."""
    broken = break_level_at(level)
    multiple = BREAKS[broken][1] / 10000
    scales = (LIFE_MULTIPLE(star) / 10000 * multiple, ATTACK_MULTIPLE(star) / 10000 * multiple, 1, 1)
    stars = max(0, star - FIRST_GAINING_STAR + 1)
    return tuple(int(base + growth / 10000 * (level - 1) * scale + broken * by_break + stars * by_star)
                 for base, growth, scale, by_break, by_star
                 in zip(initial(hero), racial(hero), scales, BREAK_GAIN, STAR_GAIN))


def power(values):
    return int(sum(value * weight for value, weight in zip(values, POWER_WEIGHTS)))


def attribute_pairs(values, crit_damage=15000):
    return [*zip(BASIC_ATTRIBUTES, values), (105, 10000), (106, crit_damage)]


def _gain_pairs(values):
    return [pair for pair in zip(BASIC_ATTRIBUTES, values) if pair[1]]


def _hero_row(hero):
    gifted = hero.star >= 4
    return (hero.name, f"{hero.star}星{hero.element.name}系", hero.race, hero.job, ",".join(tags(hero)),
            JOB_NAMES[hero.job], hero.id, hero.star, hero.id, hero.id, hero.skill_group(0),
            [hero.skill_group(slot) for slot in range(1, hero.skill_slots + 1)], *racial(hero),
            attribute_pairs(initial(hero)), "召唤获得", [4001, 4002, 4003, 4004],
            [(7001, 100, 0), (7001, 0, 7)] if gifted else [], [(9001, 6), (9001, 11), (9002, 13)] if gifted else [],
            hero.id if gifted else 0, 999 if hero.top_star == TOP_STAR else STAR_LEVEL_CAPS[hero.top_star],
            [(GOLD, 1000), (BREAK_STONE, 50)], [1, 3, 1, 0])


def _break_rows():
    for hero in HEROES:
        for level, (cap, multiple, stones, gold, slot) in enumerate(BREAKS[:top_break(hero.top_star) + 1]):
            yield (hero.id, level, cap, multiple, multiple, _gain_pairs(BREAK_GAIN) if level else NO_PAIRS,
                   [(BREAK_STONE, stones), (GOLD, gold)] if gold else NO_PAIRS, slot)


def _star_materials(hero, star):
    """(kind, star, count) of the heroes that the step from this star takes."""
    same, anyone, race = 0, -1, hero.race
    return {4: [(same, 4, 2), (race, 4, 5), (race, 3, 4)] if race <= 3 else [(same, 4, 2), (anyone, 4, 4)],
            5: [(same, 5, 1), (race, 5, 4)], 6: [(race, 5, 4)], 7: [(race, 6, 1), (race, 5, 3)],
            8: [(same, 5, 1), (race, 6, 1), (race, 5, 2)], 9: [(same, 5, 2), (race, 6, 1), (anyone, 9, 1)],
            10: [(same, 5, 1), (anyone, 9, 1)], 11: [(same, 5, 1), (anyone, 10, 1)],
            12: [(same, 5, 2), (anyone, 10, 1)]}[star]


def _star_row(hero, star):
    rises = hero.star <= star < hero.top_star
    materials = [(*slot, quality_of_star(slot[1])) for slot in _star_materials(hero, star)] if rises else NO_PAIRS
    stones = DISMISSAL_STONES(star)
    exp = DISMISSAL_EXP.get(star, stones // 20)
    return (hero.id, star, LIFE_MULTIPLE(star), ATTACK_MULTIPLE(star),
            _gain_pairs(STAR_GAIN) if star >= FIRST_GAINING_STAR else NO_PAIRS, materials,
            [(BREAK_STONE, 2000 * (star - 5))] if rises and star > 5 else NO_PAIRS, top_break(star),
            STAR_LEVEL_CAPS[star], [(slot, skill_level_at(slot, star)) for slot in range(1, hero.skill_slots + 1)],
            "速度提升10" if rises and star + 1 >= FIRST_GAINING_STAR else "0",
            [(BREAK_STONE, stones), *([(SOUL_DUST, exp)] if star >= 3 else []), (HERO_EXP, exp)])


def _star_model_rows():
    for hero in HEROES:
        for star in range(hero.star, hero.top_star + 1):
            cap = STAR_LEVEL_CAPS[star]
            # The encyclopedia lists the rarer heroes first, each at its higher stars first.
            yield (hero.id, star, hero.shape, hero.shape, hero.shape, quality_of_star(star), cap,
                   attribute_pairs(attributes(hero, cap, star)), int(star in (hero.star, 6, 10)),
                   hero.star * 100 + star)


def tables():
    yield table("TAB_Hero", """s_Name s_Describe HeroRace HeroType s_HeroTypeInfo s_HeroTypeShow HeroGroup InitialStar
        StarID BreakID NormalAttID u_SkillID RacialLife RacialAtt RacialDef RacialSpeed u_InitialAttribute s_BossShow
        u_Equip u_Rune u_Talent Voice Maxlv u_Sacrifice u_PositionLoop""", {hero.id: _hero_row(hero) for hero in HEROES})
    yield table("TAB_StarModel", "HeroId Star RoleShapesID PictureID Icon Quality Level u_Attribute HandbookDisplay HandbookOrder",
                _star_model_rows())
    # The body of every hero, by the shape that its star models name; the player's own figures stand in the file
    # by hand.
    yield table("TAB_RoleModel", "Modelid Sort HeadIcon Quality u_AddAttribute s_Describe",
                {hero.shape: (hero.shape, 0, hero.shape, quality_of_star(hero.star), NO_PAIRS, "英雄身形")
                 for hero in HEROES})
    yield table("TAB_BreakThrough", "BreakID BreakLv MaxLevel LifeMultiple AtkMultiple u_AddAbility u_NeedItem Unlock",
                _break_rows())
    yield table("TAB_ElevateStar", """StarID StarLevel RacialLifeMultiple RacialAttMultiple u_Attribute u_Consume1
        u_Consume2 MaxBreakLv MaxLevel u_Unlock s_Explain u_Sacrifice""",
                (_star_row(hero, star) for hero in HEROES for star in range(1, hero.top_star + 1)))
    exp = through({1: 12, 2: 15, 10: 136, 20: 815, 30: 2501, 46: 8323, 100: 68000, 200: 520000, 400: 3972847})
    gold = through({1: 53, 2: 60, 10: 449, 20: 2236, 30: 6025, 46: 17363, 100: 105000, 200: 640000, 400: 3869851})
    yield table("TAB_HeroExp", "Level Exp u_Consume",
                ((level, exp(level), [(GOLD, gold(level))]) for level in range(1, 401)))
    yield table("TAB_HeroReborn", "u_Level u_Cost", [((1, 100), (DIAMOND, 0)), ((101, 999), (DIAMOND, 50))])
    yield table("TAB_Biography", "s_Biography s_Describe1 s_Describe2 s_Describe3 u_Reward",
                {hero.id: (hero.story, hero.sex, hero.weapon, hero.origin, [(DIAMOND, 10 * hero.star)])
                 for hero in HEROES})
    yield table("TAB_Reinforcements", "Heroid Lv BreakLv StarLv u_SkillID u_Attribute Power",
                [(23509, 40, 1, 5, [2350901, 2350911, 2350921], attribute_pairs((3710, 485, 335, 26)), 50000)])
    yield _natures()
    yield table("TAB_Lot", "s_Name u_Attribute u_NeedHeroID s_Describe",
                {110011: ("同窗之谊", (12, 1050), [11001], "羁绊1"), 520895: ("宿命对手", (106, 320), [12002, 23002], "羁绊2")})


def _natures():
    ids = (21, 23, 25, 27, 19)
    raised = [[(main, 1500), (other, 500)] for main in ids for other in ids if other != main]
    names = "勇猛 好胜 豪爽 莽撞 沉稳 坚毅 憨厚 固执 聪慧 机敏 好奇 孤傲 温柔 谨慎 体贴 腼腆 活泼 急躁 顽皮 洒脱 平和 坦率 随性 认真 淡然"
    return table("TAB_Character", "s_Name u_Attribute Weight",
                 ((name, pairs, 0 if pairs is NO_PAIRS else 1000)
                  for name, pairs in zip(names.split(), raised + [NO_PAIRS] * 5)))
