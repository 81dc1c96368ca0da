"""The adventure hub, dispatch missions, daily dungeons, the tower, the endless trial and the other trials."""
from heroes import statuses as st
from heroes.bestiary import boss
from heroes.curves import through
from heroes.roster import HEROES
from modes.enemies import PLACES, elite, five, team
from modes.rewards import (DIAMOND, FIVE_STAR_SHARD, FOUR_STAR_SHARD, GOLD, HERO_EXP, MEDAL, RISK, RUNE_ESSENCE, STONE,
                           TICKET, gives, rank_drops, ranked)
from sheet import table

SPEED_UP = [(hours, DIAMOND, min(50, 10 * hours) if hours > 1 else 0) for hours in range(24, 0, -1)]
ERRANDS = "护送商队 寻找失物 采集药草 巡视边境 勘探遗迹 修补风车 救援旅人 追捕盗贼".split()
# The tutorial sends a newcomer on this errand with the hero of race 3 that its first summon brings.
TUTORIAL_ERRAND, TUTORIAL_RACE = 59, 3
ERRAND_GIFTS = [(DIAMOND, 10), (STONE, 15), (GOLD, 15000), (FOUR_STAR_SHARD, 2)]
# Name, yield, and by difficulty the recommended power in thousands and the set of places.
DUNGEONS = [("金币副本", (GOLD, 30000), (40, 70, 110, 170, 280, 430, 600, 760), "BAAABABAC"),
            ("经验副本", (HERO_EXP, 15000), (46, 85, 145, 180, 300, 450, 680, 830), "BAAAACCCA"),
            ("英雄副本", (FOUR_STAR_SHARD, 4), (60, 92, 150, 190, 340, 500, 760, 950), "BAAABBBAB"),
            ("神器副本", (1012, 20), (50, 90, 155, 186, 315, 465, 720, 880), "BAAACDDDD"),
            ("符文副本", (1013, 2), (90, 155, 186, 315, 465, 760, 1050, 1350), "BAAACBBDB")]
PLACE_SETS = dict(zip("ABCD", (PLACES[1], PLACES[4], PLACES[5], PLACES[2])))
DIFFICULTIES = "简单 普通 困难 噩梦一 噩梦二 地狱一 地狱二 深渊一 深渊二".split()
TOP_FLOOR, OWN_FLOORS = 1300, 100  # above OWN_FLOORS, ten floors share a team and its drops
TOWER_POWER = through({15: 17385, 100: 90000, 500: 600000, TOP_FLOOR: 2002042})
TRIAL_POWER = through({1: 15000, 50: 200000, 200: 2500000})
TRIAL_BUFFS = range(11001, 11014)
TRAINING_FACES = {6: 1006, 18: 1018, 20: 1220}
MYTH_FILES = [(1, 2163), (2163, 4015), (4015, 5427)]


def _missions():
    for id in range(1, 65):
        quality = 5 - (id - 1) * 6 // 64
        races = [TUTORIAL_RACE] if id == TUTORIAL_ERRAND else [(id + n - 1) % 3 + 1 for n in range(1 + quality // 2)]
        yield (ERRANDS[id % len(ERRANDS)], 6 if id == 64 else quality, quality, [max(2, quality + 1)],
               [3] if id == 64 else races, len(races) + 1, (RISK, 2000), (2, 4, 6, 8, 12, 24)[quality],
               10003 if id == 64 else 10001 + 100 * quality + (id - 1) % len(ERRAND_GIFTS), SPEED_UP,
               10 if id == 1 else 25 if id <= 5 else 80 - 10 * quality)


def _dungeons(monsters):
    return {9999 + 100 * kind + level: (
        DIFFICULTIES[level - 1], kind, name, level, 179 + level if level < 3 else 182 + (level > 5), 1,
        team(monsters, five(30000 + 1000 * kind + 10 * level), PLACE_SETS[places[level - 1]], max(fight, 12000)), fight,
        260000 + 1000 * kind + level, 3000, kind, kind + 5)
        for kind, (name, _, powers, places) in enumerate(DUNGEONS, 1)
        for level, fight in enumerate((1, *(1000 * power for power in powers)), 1)}


def _tier(floor):
    return floor if floor <= OWN_FLOORS else floor // 10 * 10


def _floors(monsters):
    for floor in range(1, TOP_FLOOR + 1):
        fight = 14536 + 407 * (floor - 1) // 2 if floor <= 15 else TOWER_POWER(floor)
        tier = _tier(floor)
        base = 23015 if floor == TOP_FLOOR else 20000 + 10 * tier if tier <= OWN_FLOORS else 2000000 + tier
        formation = 5 if floor == TOP_FLOOR else list(PLACES)[(floor - 1) % len(PLACES)]
        yield (str(floor), 1, formation, floor, team(monsters, five(base), PLACES[formation], fight), 2000,
               200000 + min(tier, 900), 210000 + min(tier, 900), fight, 0)


def _waves(monsters):
    return [(line, f"第{level}波", level, team(monsters, five(40000 + 10 * level), PLACES[1], TRIAL_POWER(level)), 1, 3001,
             270000 + level) for line in (1, 2) for level in range(1, 201)]


def _training(monsters):
    for chapter in range(1, 8):
        bosses = range(3 * chapter - 2, 3 * chapter + 1)
        # The day's guardian, in a higher rank at each of its three fights.
        yield ([team(monsters, [base + n for base in (1000, 1200, 1100, 1300, 1400)], (2, 6, 4, 7, 9), 15000 + 900 * n * n,
                     drawn={TRAINING_FACES.get(n, 1100 + n): boss("trial", n)})
                for n in bosses], [TRAINING_FACES.get(n, 1100 + n) for n in bosses], 1,
               [32991 + 10 * chapter + n for n in range(3)], 24 * chapter, 0, f"特训第{chapter}日", 8000)


def _myth_boss(id):
    boss, within = divmod(id - 1, 603)
    hero, size = elite(boss), 2 if id == 1 else 6
    return (boss + 1, hero.name, 100 + within // 3, within % 3 + 1, [(36001 + n, n + (size == 2)) for n in range(size)],
            1111, 20, 4001, hero.shape, [(8015, 100), (3201, 3), (GOLD, 50000)],
            f"特效：{hero.element.name}属性伤害提高\n免疫：眩晕、冰冻", [advised.id for advised in HEROES[boss::9][:5]],
            through({1: 373222, 5427: 650514087})(id), "带上治疗英雄更稳妥")


def skills():
    rows = {}
    for n, id in enumerate(TRIAL_BUFFS):
        bonus, grade = st.BONUSES[n % 5], n // 5
        rows[id] = (f"{bonus.word}{('鼓舞', '激昂', '觉醒')[grade]}", f"本次试炼中全队{bonus.word}提升{10 + 5 * grade}%。",
                    bonus, 3 + grade, 0)
    return rows


def monsters():
    rows = {}
    for levels in (_dungeons, _floors, _waves, _training):
        list(levels(rows))
    return rows


def drops():
    rows = ranked(range(280001, 280009), (TICKET, 3), (RUNE_ESSENCE, 150))
    rows |= {10001 + 100 * quality + n: gives((item, count * 2 ** quality))
             for quality in range(6) for n, (item, count) in enumerate(ERRAND_GIFTS)}
    rows |= {260000 + 1000 * kind + level: gives((item, count * (level + 1) // 2))
             for kind, (_, (item, count), *_) in enumerate(DUNGEONS, 1) for level in range(1, 10)}
    for tier in {_tier(floor) for floor in range(1, 901)}:
        rows[200000 + tier] = gives((DIAMOND, 20 if tier % 5 else 50))
        rows[210000 + tier] = gives((GOLD, 5000 + 200 * tier), (STONE, 10 + tier // 5))
    rows |= {270000 + level: gives((HERO_EXP, 2000 * level), (GOLD, 3000 * level)) for level in range(1, 201)}
    return rows | {32991 + 10 * chapter + n: gives((DIAMOND, 50 * (n + 1)), (STONE, 50 * chapter))
                   for chapter in range(1, 8) for n in range(3)}


def tables():
    yield table("TAB_Adventure", "s_Name s_OpenUI OpenLv s_Des u_ItemShow IconShow", [
        ("日常副本", "UIAdventureDaily", 15, "产出金币与各类材料", [GOLD, HERO_EXP, FOUR_STAR_SHARD, 1013], 1),
        ("无尽试炼", "UIAdventureTrial", 25, "产出大量英雄经验", [HERO_EXP, GOLD, TICKET, RUNE_ESSENCE], 2),
        ("异界入侵", "UIChampion", 30, "产出英雄碎片", [FIVE_STAR_SHARD, FOUR_STAR_SHARD, GOLD, MEDAL], 3),
        ("神殿", "UITemple", 35, "争夺神殿的称号", [2008, 2009, 2010], 4)])
    yield table("TAB_AdventureMission", """s_Name RandType Quality u_NeedStar u_NeedRace NeedHero u_NeedAdventure LastTime
        Reward u_SpeedUp Weight""", _missions())
    yield table("TAB_Instance", """s_Name Type s_TypeName Difficulty DifficultyIcon Formationid u_Monster
        FightValueRecommend ResDrop FightGround Icon TitleIcon""", _dungeons({}))
    yield table("TAB_ClimbTower", """s_Name Type Formationid Level u_Monster FightGround FirstDrop ResDrop
        FightValueRecommend NeedRace""", _floors({}))
    yield table("TAB_EndlessChose", "ChoseCd u_Skillid ChoseNum", [(5, TRIAL_BUFFS, 3)])
    yield table("TAB_EndlessLevel", "Type s_Name Level u_Monster Formationid FightGround EveryDayReward", _waves({}))
    rewards = rank_drops((1, 2, 3, 10, 20, 50, 100, 9999), range(280001, 280009))
    yield table("TAB_EndlessReward", "u_NeedRace FightLim Exchange Turn u_RewardDrop",
                [([1, 2, 3, 4, 5], 999, 0, 0, rewards),
                 *((races, 35, 3, turn, rewards) for turn, races in enumerate(([1], [2], [3], [4, 5]), 1))])
    yield table("TAB_ExtremeTraining", "u_Monster u_ShowMonster Formationid u_ResDrop Time Reward s_Introduce FightGround",
                _training({}))
    for part, (first, last) in enumerate(MYTH_FILES, 1):  # a sample: each boss's first level, and the files' ends
        ids = {first, last, *(id for id in range(first, last) if (id - 1) % 603 < 3)}
        yield table("TAB_MythBoss", """BossId s_Name Lv Difficulty u_Monster FightGround FightRound ResDrop ShowMonster
            u_ShowDrop s_Introduce u_AdviseHero FightValueRecommend s_TipS""", {id: _myth_boss(id) for id in ids}, part=part)
