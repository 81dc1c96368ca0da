"""The idle campaign: chapters, stages, their monsters and what they drop."""
from heroes import bestiary
from heroes.curves import through
from heroes.growth import BREAKS, attribute_pairs, attributes, break_level_at, power
from heroes.monsters import kind_of
from heroes.roster import BY_ID, HEROES, MAGE, STAR_LEVEL_CAPS, SUPPORT, TANK, WARRIOR, quality_of_star
from sheet import NO_PAIRS, table
from heroes.skills import skill_level_at

GOLD, DIAMOND, RISK, PLAYER_EXP, HERO_EXP, BREAK_STONE = 8001, 8002, 8003, 8004, 8005, 1001
INCOME = [GOLD, RISK, PLAYER_EXP, HERO_EXP]
CHAPTERS = {
    "镜湖草甸": "启程小径 蒲公英坡 芦苇湾 风车农场 齿轮镇 锈锚港 蜜糖果园 旧石桥 野餐丘 渡口茶摊 白鹭浅滩 镜湖之畔",
    "萤火森林": "林间入口 蘑菇环 苔藓古道 萤火溪 藤蔓回廊 星灯学院 树屋村 迷雾沼泽 竹影道场 红叶坡 月光空地 千年古树",
    "赤砂峡谷": "风蚀隘口 化石峡 仙人掌谷 流沙河 商队驿站 海市绿洲 焦土荒漠 废弃矿坑 回声洞窟 熔岩栈道 虎啸岭 赤砂之巅",
    "白桦雪原": "初雪林 冰封河 雪橇营地 温泉谷 极光台 狼嚎崖 水晶冰窟 猛犸冰川 观星台 暴雪垭口 霜语祭坛 永冬之门",
    "云上神殿": "登云梯 浮空岛 彩虹桥 日冕高原 雷鸣云海 风铃回廊 星砂庭院 暮色王庭 无光裂隙 众神议厅 破晓钟楼 天穹王座",
}
AREA_STAGES, CHAPTER_STAGES, LAST_STAGE = 10, 120, 600
BOSS_EVERY, TIER_STAGES = 5, 60
IDLE_DROPS, FIRST_CLEAR_DROPS, SECOND_IDLE_DROPS, MILESTONE_DROPS = 110000, 120000, 130000, 140000
MILESTONES = {15: (21407, 1), 50: (33515, 1), 90: (22512, 1), 120: (1003, 10), 150: (14511, 1), 190: (DIAMOND, 2000),
              210: (1003, 20), 220: (41501, 1), 230: (DIAMOND, 3000), 250: (52511, 1)}

# A monster is this percentage of the hero whose strength and skills it borrows, at the same level.
STRENGTH = through({1: 45, 20: 60, 60: 80, 150: 100, LAST_STAGE: 125})
BOSS_LIFE = 1.5
# Places of formation 1 in the order that they fill, with the job that stands there.
PLACES = [(2, (TANK, WARRIOR)), (4, (WARRIOR,)), (9, (MAGE,)), (6, (WARRIOR, MAGE)), (7, (SUPPORT, MAGE))]
TEAM_SIZES = {1: 1, 2: 2, 4: 3, 8: 4, 15: 5}
TAKEN_IDS = {*BY_ID, *range(10021, 10026), *range(10031, 10037), 10171}  # heroes and items


def _skills(hero, level, star):
    slots = [row[4] for row in BREAKS[:break_level_at(level) + 1] if 0 < row[4] <= hero.skill_slots]
    return [hero.skill_group(slot) * 10 + skill_level_at(slot, star) for slot in slots]


def monster_row(hero, level, star, values, *, boss=False, job=None, race=None, quality=None, skills=None, fight=None,
                crit_damage=15000, drawn=None):
    """A monster with the hero's skills; `drawn` (a boss of the bestiary) gives it a name and pictures of its own."""
    name, shape = (drawn.name, drawn.shape) if drawn else (hero.name, hero.shape)
    return (name, level, job or hero.job, quality or max(2, quality_of_star(star)), star, race or hero.race,
            hero.skill_group(0) * 10 + 1, skills or _skills(hero, level, star), shape, shape, int(boss), 100,
            fight or power(values), attribute_pairs(values, crit_damage))


# The families that each chapter's areas field, by turns: the meadows' beasts and bugs, the forest's bugs and its
# restless dead, the canyon's fire and machines, the snowfield's frost spirits and beasts, the temple's demons and its
# clockwork guards.
CHAPTER_FAMILIES = [("beasts", "insects"), ("insects", "undead"), ("elementals", "constructs"),
                    ("elementals", "beasts"), ("demons", "constructs")]


def stage_kind(stage, job, boss=False, again=0):
    """What stands at a stage in a place of that job: one family a stage, its colouring by the area; the kind's
    `again`-th other in the team wears the next colouring."""
    chapter, within = divmod(max(stage, 1) - 1, CHAPTER_STAGES)
    families = CHAPTER_FAMILIES[min(chapter, len(CHAPTER_FAMILIES) - 1)]
    area = within // AREA_STAGES
    return kind_of(families[area % len(families)], job, 1 + area // len(families) + again, chief=boss)


def _gang():
    """The rust-clawed gang of the prologue, at the level that it shows there."""
    level = 225
    for id, member in bestiary.GANG_DRAWN.items():
        hero = BY_ID[bestiary.GANG_BORROWS[id]]
        star = next(star for star, cap in STAR_LEVEL_CAPS.items() if star >= max(2, hero.star) and cap >= level)
        yield id, monster_row(hero, level, star, attributes(hero, level, star), drawn=member, job=member.job)


def _tuned_monsters():
    # The first stage's foe is the gang's bruiser, who bars the road in its story.
    bruiser = bestiary.GANG_DRAWN[bestiary.gang_member("锈爪打手")]
    rows = {10011: monster_row(BY_ID[52510], 1, 4, (416, 173, 43, 60), drawn=bruiser, job=3, fight=806),
            14335: monster_row(BY_ID[14511], 217, 10, (266409, 32740, 1446, 1349), drawn=stage_kind(433, MAGE),
                               fight=187148),
            26685: monster_row(BY_ID[24511], 468, 13, (1659982, 235902, 3161, 2598), drawn=stage_kind(LAST_STAGE, TANK),
                               fight=1184744)}
    for race, hero in enumerate((11513, 21510, 31512, 31513, 52510), 1):  # training dummies: the straw men
        rows[1000000 + race] = monster_row(BY_ID[hero], 1, 2, (9999, 1, 144, 192), job=1, race=race, fight=2385,
                                        drawn=kind_of("constructs", SUPPORT, race), boss=race in (1, 5),
                                        crit_damage=150000)
    rows.update(_gang())
    return rows


def _cast(stage, level, place, jobs, boss, team):
    """A hero to borrow from: commoner ones early on, and never twice in a team."""
    top = (3 if stage < 12 else 4 if stage < 45 else 5) + boss
    lowest = 4 if boss or stage >= 45 else 1
    fits = [hero for hero in HEROES if hero.job in jobs and lowest <= hero.star <= top and hero not in team
            and STAR_LEVEL_CAPS[hero.top_star] >= level]
    return fits[(stage * 7 + stage // AREA_STAGES + place * 3) % len(fits)]


def _team(stage, monsters):
    """Adds the stage's monsters, and gives their (id, position) pairs."""
    size = TEAM_SIZES[max(first for first in TEAM_SIZES if first <= stage)]
    level, team, pairs = (stage + 1) // 2, [], []
    for number, (position, jobs) in enumerate(PLACES[:size], 1):
        boss = stage % BOSS_EVERY == 0 and number == 1
        hero = _cast(stage, level, number, jobs, boss, team)
        team.append(hero)
        star = next(star for star, cap in STAR_LEVEL_CAPS.items() if star >= max(2, hero.star) and cap >= level)
        life, *rest = (value * STRENGTH(stage) // 100 for value in attributes(hero, level, star))
        id = 10000 + stage * 10 + number
        id = next(free for free in (id, id + 5, id + 7) if free not in TAKEN_IDS)
        values = (int(life * (BOSS_LIFE if boss else 1)), *rest)
        again = sum(other.job == hero.job for other in team[int(stage % BOSS_EVERY == 0):-1])  # the chief is apart
        monsters.setdefault(id, monster_row(hero, level, star, values, drawn=stage_kind(stage, hero.job, boss, again),
                                            boss=boss))
        pairs.append((id, position))
    return pairs


def _equipment(stage):
    return [1400000 + slot * 100 + 1 + stage // TIER_STAGES for slot in range(1, 5)]


def _second_idle_drop(stage):
    return SECOND_IDLE_DROPS + 1 + max(0, 1 + (stage - CHAPTER_STAGES - 1) * 18 // (LAST_STAGE - CHAPTER_STAGES))


def _stage_row(stage, monsters):
    chapter, within = divmod(max(stage, 1) - 1, CHAPTER_STAGES)
    area, number = divmod(within, AREA_STAGES)
    area_name = list(CHAPTERS.values())[chapter].split()[area]
    shows_drops = stage == BOSS_EVERY or stage % TIER_STAGES == 0
    return (f"{area_name}{number + 1 if stage else 0}", _team(stage, monsters) if stage else NO_PAIRS, 1, chapter + 1,
            area + 1, area_name, max(1, stage * 197 // LAST_STAGE), FIRST_CLEAR_DROPS + stage if stage else 0,
            IDLE_DROPS + max(stage, 1), _second_idle_drop(stage) if stage > CHAPTER_STAGES else SECOND_IDLE_DROPS + 1,
            1001 + chapter, 0, INCOME if stage and stage % BOSS_EVERY == 0 else [],
            INCOME + _equipment(stage) if shows_drops else [], MILESTONE_DROPS + stage if stage in MILESTONES else 0,
            int(stage == 1), 0)


def drops():
    """Drop id to (roll kind, [(item, count, weight)]). Idle drops are per minute."""
    every, one_of = 2, 1
    certain = lambda *pairs: (every, [(item, count, 10000) for item, count in pairs])
    player_exp = through({1: 450, 10: 800, 30: 3800, 54: 11000, 163: 11000, LAST_STAGE: 40000})
    hero_exp = through({1: 300, 20: 2500, 60: 8000, 163: 11300, LAST_STAGE: 42000})
    gold = through({1: 2200, 20: 5000, 60: 8000, 163: 9500, LAST_STAGE: 36000})
    rows = {}
    for stage in range(1, LAST_STAGE + 1):
        rows[IDLE_DROPS + stage] = certain((GOLD, 60 + 4 * stage), (RISK, 4 + stage // 60), (PLAYER_EXP, 20 + 3 * stage),
                                           (HERO_EXP, 30 + 3 * stage))
        rows[FIRST_CLEAR_DROPS + stage] = certain(
            (PLAYER_EXP, player_exp(stage)), (HERO_EXP, hero_exp(stage)), (GOLD, gold(stage)),
            (RISK, 100 + stage // 16), (_equipment(stage)[(stage + 2) % 4], 1), (BREAK_STONE, 5 + stage // 60))
        rows.setdefault(_second_idle_drop(max(stage, CHAPTER_STAGES)),
                        (one_of, [(item, 1, 100) for item in _equipment(stage)]))
    rows.update({MILESTONE_DROPS + stage: certain(gift) for stage, gift in MILESTONES.items()})
    return rows


def _shown(stages, chapter):
    """The chapter's foes that the idle field's waves draw from: one of the first stage of each of its first seven
    areas, so both of its families and each place's kind."""
    first = chapter * CHAPTER_STAGES + 1
    # The very first stage's foe is the gang of the prologue, none of the chapter's troops: its next stage stands in.
    opening = [first + area * AREA_STAGES for area in range(7)]
    opening = [stage + (stage == 1) for stage in opening]
    return [pairs[area % len(pairs)][0] for area, stage in enumerate(opening) for pairs in [stages[stage][1]]]


def tables():
    monsters = _tuned_monsters()
    stages = {stage: _stage_row(stage, monsters) for stage in range(LAST_STAGE + 1)}
    yield table("TAB_Level", """s_Name u_Monster Formationid ChapterId StageId s_StageName OpenLevel FirstClearReward
        HangUpReward HangUpReward2 FightGround BossShow u_ShowClearReward u_ShowDrop ExtraDropid ReinforcementId
        ChallengeCD""", stages)
    yield table("TAB_Monster", """s_Name Level HeroType Quality InitialStar HeroRace NormalAttID u_SkillID RoleShapesID
        Icon MonsterType Size MonsterFightValue u_InitialAttribute""", monsters)
    yield table("TAB_Chapter", "s_Name MapID u_MonsterShow",
                ((name, min(id, 4), _shown(stages, id - 1)) for id, name in enumerate(CHAPTERS, 1)))
    gifts = [(DIAMOND, 50), (GOLD, 50000), (HERO_EXP, 50000), (24406, 1), (DIAMOND, 100), (GOLD, 150000),
             (HERO_EXP, 150000), (44403, 1), (DIAMOND, 200), (GOLD, 300000), (HERO_EXP, 300000), (1003, 5)]
    times = [30, 120, 180, 490, 1090, 2290, 4090, 7690, 13090, 18490, 25690, 32890]
    yield table("TAB_HangupTime", "u_Itemid Time", zip(gifts, times))
