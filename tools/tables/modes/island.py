"""The relic island: the illusion maze, the chaos realms and the dimension boss."""
from random import Random

from heroes.bestiary import boss
from heroes.curves import through
from heroes.roster import BY_ID, RACE_NAMES, RACES
from modes.enemies import PLACES, elite, five, monster, team
from modes.rewards import (DIAMOND, FIVE_STAR_SHARD, GOLD, HERO_EXP, RUNE_ESSENCE, bands, gives, gives_one_of,
                           rank_drops, ranked)
from sheet import table

LAYERS = range(1, 181)
BOSS_CELLS = (7, 9, 17, 19, 13)
QUIZ, CHEST, BUFF, SHOP, BOSS = 1, 2, 4, 9, 11
EVENT_EFFECTS = {QUIZ: 62, CHEST: 63, 8: 64, 10: 65}
# (event, parameter) of the cells without a boss, in the first layout.
EVENTS = [(2, 1), (3, 0), (9, 15), (3, 0), (3, 0), (4, 1), (0, 0), (3, 0), (10, 0), (3, 0), (5, 1), (8, 1), (1, 1), (3, 0),
          (7, 3), (4, 2), (7, 1), (6, 1), (0, 0), (3, 0)]
OPEN_CELLS = [cell for cell in range(1, 26) if cell not in BOSS_CELLS]
GUARDS = "1 1 12 2 2 1 12 2 13 13 24 24 3 34 4 3 3 34 4 4".split()
BUFFS = {10: "生命", 11: "攻击", 12: "防御", 13: "速度", 111: "治疗", 112: "受疗", 109: "伤害加成", 110: "伤害减免"}
# The question, then the right answer and two wrong ones.
QUIZZES = [line.split() for line in """动画中连续播放的每一幅画面叫什么？ 帧 页 幕
    为动画角色说台词的工作叫什么？ 配音 剪辑 上色
    逐格拍摄黏土人偶的动画叫什么？ 定格动画 水墨动画 三维动画
    电影动画通常每秒播放多少帧？ 24帧 4帧 240帧
    开拍前画出的镜头草图叫什么？ 分镜 海报 字幕
    画出动作关键姿势的画稿叫什么？ 原画 背景 封面
    每集动画开头播放的歌曲叫什么？ 片头曲 片尾曲 插曲
    在影院上映的长篇动画常被称作什么？ 剧场版 预告片 花絮
    传统动画画在哪种透明胶片上？ 赛璐珞 宣纸 锡箔
    快速翻动就能看到动画的小册子叫什么？ 手翻书 连环画 立体书
    静止画面看起来会动，与哪种现象有关？ 视觉暂留 光的折射 回声
    记录真人动作来驱动角色的技术叫什么？ 动作捕捉 延时摄影 抠像
    藏在片尾的惊喜片段叫什么？ 彩蛋 序章 旁白
    用毛笔笔触表现画面的动画叫什么？ 水墨动画 剪纸动画 木偶动画
    补在两张原画之间的画叫什么？ 中间画 设定图 插画""".splitlines()]
CHEST_SHARDS = [(item, 2) for item in (1600051, 1600052, 1600053, FIVE_STAR_SHARD)]
MAZE_POWER = through({1: 30000, 60: 300000, 180: 1800000})
# By realm: the hero that stands for it, its weekday and the race that it favours.
REALMS = [(11513, 5, 2), (22512, 1, 3), (31512, 3, 1), (41501, 2, 5), (52510, 4, 4)]
CHAOS_POWER = (450000, 750000, 1200000, 1350000, 1500000, 1800000, 2000000, 2300000, 2600000, 2800000)
# The power that a level recommends, on the players' own scale: a player of the veteran's power has cleared them all.
CHAOS_RECOMMENDED = (30000, 37000, 44000, 51000, 58000, 65000, 72000, 80000, 88000, 96000)
BOSS_LEVELS = [(0, 99), (100, 119), (120, 139), (140, 159), (160, 179), (180, 200)]
DIMENSION_BOSS = BY_ID[42502]
MILESTONES = (1, 2, 3, 5, 7, 10, 13, 18, 23)


def _cells():
    for layout in range(1, 13):
        events = EVENTS if layout == 1 else Random(layout).sample(EVENTS, len(EVENTS))
        cells = dict(zip(OPEN_CELLS, events)) | {cell: (BOSS, boss) for boss, cell in enumerate(BOSS_CELLS, 1)}
        for cell, (event, parameter) in sorted(cells.items()):
            parameter = {QUIZ: layout, CHEST: (layout - 1) % 6 + 1, BUFF: (parameter + 2 * layout - 3) % 8 + 1,
                         SHOP: 16 - layout % 2}.get(event, parameter)
            yield layout, cell, event, parameter, int(event == 0 or 3 <= event <= 7), EVENT_EFFECTS.get(event, 0)


def _skills_of(hero, count):
    return [hero.skill_group(slot) * 10 + 1 for slot in range(1, count + 1)]


def _chaos_levels(monsters):
    return [(realm, level, f"{RACE_NAMES[realm]}领域第{level}关",
             team(monsters, five(50000 + 1000 * realm + 10 * level), PLACES[1], fight // 3, realm), 1, 6001,
             15900 + 100 * realm + level, recommended, 16400 + 100 * realm + level)
            for realm in RACES for level, (fight, recommended) in enumerate(zip(CHAOS_POWER, CHAOS_RECOMMENDED), 1)]


def monsters():
    # A layer's four guardians, then its lord at the centre.
    rows = {id: monster(elite(id), MAZE_POWER(layer) * (3 if id % 10 == 5 else 2) // 2, boss=True, drawn=boss("maze", id % 10))
            for layer in LAYERS for id in five(38000 + 10 * layer)}
    _chaos_levels(rows)
    return rows | {56000 + n: monster(DIMENSION_BOSS, 5000000 * n, boss=True, drawn=boss("dimension", 1))
                  for n in range(1, 7)}


def drops():
    rows = {42001: gives((DIAMOND, 20)), 42002: gives((GOLD, 5000)), 40101: gives_one_of(CHEST_SHARDS),
            30010: gives((GOLD, 50000), (RUNE_ESSENCE, 20)), 30101: gives((FIVE_STAR_SHARD, 50)),
            **{41000 + layer: gives((GOLD, 20000 + 1000 * layer), (1013, 1 + layer // 30)) for layer in LAYERS},
            **{40000 + n: gives((RUNE_ESSENCE, 20 * n), (1013, n)) for n in range(1, 6)},
            **{30000 + n: gives((RUNE_ESSENCE, 30 * n), (HERO_EXP, 50000 * n)) for n in range(1, 10)},
            **ranked(range(16991, 16997), (1030, 30), (DIAMOND, 300)),
            **ranked(range(30113, 30101, -1), (FIVE_STAR_SHARD, 30), (RUNE_ESSENCE, 600))}
    for realm in RACES:
        for level in range(1, 11):
            rows[15900 + 100 * realm + level] = gives((DIAMOND, 50), (1030, 2 * level), (1025, 10 * level))
            rows[16400 + 100 * realm + level] = gives((1030, level), (1025, 5 * level))
    return rows


def tables():
    yield table("TAB_Island", "s_Name s_OpenUI OpenLv SeverTime s_Des s_Open u_ItemShow IconShow", [
        ("幻境迷宫", "UIMaze", 50, 0, "每两天重置一次", "50级开启", [GOLD, 1013, RUNE_ESSENCE], 1),
        ("混沌领域", "UIChaos", 80, 0, "周一至周五轮流开放，周末全部开放", "80级开启", [1030, 1025, 1026, 1027], 2),
        ("次元首领", "UIReverse", 85, 30, "周二、周四、周六 8:00-22:00", "85级且开服30天后开启", [FIVE_STAR_SHARD, RUNE_ESSENCE], 3)])
    yield table("TAB_LabyrinthMap", "u_Mould u_Monster Dropid FightGroud",
                (([(1, 7, 8, 2, 5, 9, 4, 3, 10, 6, 11, 12)[(layer - 1) % 12]], five(38000 + 10 * layer), 41000 + layer, 9000)
                 for layer in LAYERS))
    yield table("TAB_LabyrinthMould", "Mould Place EventType EventParam Auto Effect", _cells())
    yield table("TAB_LabyrinthMonster", "Place u_Monster",
                ((cell, list(map(int, guards))) for cell, guards in zip(OPEN_CELLS, GUARDS)))
    yield table("TAB_LabyrinthBuff", "u_Attribute s_AttrDes", (((id, 50), f"{name}+%s") for id, name in BUFFS.items()))
    yield table("TAB_LabyrinthProblem", "s_Problem s_Answer1 s_Answer2 s_Answer3 correct Dropid1 Dropid2 Background",
                ((*quiz, 1, 42001, 42002, 1) for quiz in QUIZZES))
    yield table("TAB_LabyrinthTreasure", "key Dropid u_ShowItem s_Description",
                [(1, 40101, CHEST_SHARDS, "一只爬满藤蔓的旧宝箱。")] * 6)
    yield table("TAB_LabyrinthDivine", "u_Price u_Reward",
                ((price, [(110, 50), (120, 30), (130, 20)])
                 for price in ((GOLD, 50000), (GOLD, 200000), (DIAMOND, 50), (DIAMOND, 200))))
    yield table("TAB_LabyrinthGoal", "Number Dropid s_Name",
                ((kills, 40000 + n, f"击败{kills}名守卫") for n, kills in enumerate((5, 10, 15, 20, 30), 1)))
    yield table("TAB_ChaosType", "s_Name Heroid s_Describe u_ShowSkillid u_Day",
                ((f"{RACE_NAMES[realm]}领域", hero, f"{RACE_NAMES[favoured]}英雄造成的伤害提高50%", _skills_of(BY_ID[hero], 2),
                  [day, 6, 7]) for realm, (hero, day, favoured) in enumerate(REALMS, 1)))
    yield table("TAB_ChaosLevel", "Race Level s_Name u_Monster Formationid FightGround DropId ShowCombat DropId2",
                _chaos_levels({}))
    yield table("TAB_ChaosReward", "u_Rank DropId", zip(bands(1, 2, 3, 10, 20, 50), range(16991, 16997)))
    rewards = rank_drops((1, 2, 3, 10, 15, 20, 50, 100, 200, 500, 1000, 99999), range(30113, 30101, -1))
    yield table("TAB_BossLevel", """u_Lv u_Monster Formationid u_Modeid u_ShowSkill s_Des KoiReward EveryReward u_EndReward
        FightGround""", ((levels, [(56000 + n, 5)], 5, (boss("dimension", 1).shape, 60), _skills_of(DIMENSION_BOSS, 4),
                          "次元裂隙映出了古龙的倒影。倒影没有它的耐心，只有它的力量，唯有全湖谷联手才能将其击退。", 30101, 30010,
                          rewards, 6002) for n, levels in enumerate(BOSS_LEVELS, 1)))
    yield table("TAB_BossLevelReward", "Reward", {id: (30000 + n,) for n, id in enumerate(MILESTONES, 1)})
