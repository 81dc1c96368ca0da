"""Daily missions, achievement chains and advanced achievements."""
from heroes.roster import RACE_NAMES
from modes.rewards import DIAMOND, GOLD, HERO_EXP, STONE, TICKET, gives
from sheet import table

AT_LEAST, PLACE = 1, 2
# Name, level, condition kind, target, jump, activeness.
DAILY = [("登录游戏", 6, 1, 1, 1, 5), ("进行3次召唤", 6, 2, 3, 6, 10), ("挑战3次格斗场", 8, 3, 3, 8, 15),
         ("进行5次快速作战", 6, 4, 5, 15, 15), ("通关或扫荡3次无限之塔", 16, 5, 3, 2, 15),
         ("挑战或扫荡3次公会首领", 18, 6, 3, 5, 15), ("进行1次公会捐献", 18, 7, 1, 4, 10),
         ("参加1次极限挑战", 25, 8, 1, 22, 10), ("接取3个派遣任务", 12, 9, 3, 11, 10),
         ("通关2次日常副本", 15, 10, 2, 45, 10), ("合成1件装备", 6, 21, 1, 9, 10), ("赠送5次友情点", 6, 12, 5, 35, 5),
         ("刷新2次商店", 6, 58, 2, 21, 5)]
COUNTS = (1, 3, 5, 10, 20, 30, 50, 100, 200)
TENS = tuple(10 * count for count in COUNTS)
# Text, level, condition kind, parameters, jump, targets.
CHAINS = [
    ("等级达到{}级", 1, 13, [0], 15, range(10, 116, 5)),
    ("战力达到{}", 1, 27, [0], 16, [*range(10000, 100000, 10000), *range(100000, 800000, 100000)]),
    *((text, level, kind, [0], jump, targets) for text, level, kind, jump, targets in (
        ("累计登录{}天", 1, 1, 1, COUNTS), ("累计召唤{}次", 1, 2, 6, TENS), ("挑战格斗场{}次", 8, 3, 8, TENS),
        ("快速作战{}次", 6, 4, 15, TENS), ("通关无限之塔第{}层", 16, 46, 2, range(20, 181, 20)),
        ("挑战公会首领{}次", 18, 6, 5, COUNTS), ("公会捐献{}次", 18, 7, 4, COUNTS), ("参加极限挑战{}次", 25, 8, 22, COUNTS),
        ("接取派遣任务{}个", 12, 9, 11, TENS), ("通关日常副本{}次", 15, 10, 45, TENS), ("赠送友情点{}次", 6, 12, 35, TENS),
        ("合成装备{}件", 6, 21, 9, COUNTS), ("刷新商店{}次", 6, 58, 21, COUNTS),
        ("到达幻境迷宫第{}层", 50, 39, 13, range(10, 91, 10)), ("击败迷宫守卫{}名", 50, 40, 13, TENS),
        ("极限挑战首通第{}关", 25, 60, 22, range(10, 91, 10)))),
    *((f"拥有{{}}名{star}星英雄", 1, 18, [star], 19, range(1, 10)) for star in range(4, 13)),
    *((f"拥有{{}}名5星{name}英雄", 10, 52, [race, 5], 6, range(1, 10)) for race, name in RACE_NAMES.items()),
    *((f"获得{{}}枚{name}符文", 30, 50, [grade], 10, COUNTS) for grade, name in ((2, "普通"), (3, "精良"))),
    ("在玩家对战中用神器击败{}名英雄", 55, 32, [0], 8, [100])]
LAST_STEP = 326
# Title, description, condition kind, parameters, target.
FEATS = [
    ("公会先锋", "在公会战中获胜100次", 15, [0], 100), ("以弱胜强", "5回合内战胜战力更高的玩家", 34, [5], 1),
    ("武斗之王", "获得武斗选拔赛季第1名", 36, [1], 1), ("百战武者", "在武斗选拔中获胜100次", 35, [0], 100),
    *((title, f"获得冠军杯前{place}名", 36, [place], place) for title, place in (("决赛之星", 2), ("四强豪杰", 4), ("八方英才", 8))),
    ("异界行者", "通关普通异界入侵10次", 16, [3], 10), ("异界征服者", "通关困难异界入侵10次", 16, [4], 10),
    ("深入幻境", "到达幻境迷宫第100层", 39, [0], 100), ("迷宫克星", "击败3000名迷宫守卫", 40, [0], 3000),
    ("天命所归", "在迷宫占卜中获得130%的回报10次", 41, [130], 10), ("料事如神", "在一届冠军杯中猜对全部比赛", 38, [0], 1),
    *((f"混沌{title}", f"通关任一混沌领域第{level}关", 43, [0], level) for title, level in (("初探", 3), ("深潜", 6), ("主宰", 10))),
    *((f"登塔{floor}层", f"通关无限之塔第{floor}层", 46, [0], floor) for floor in (200, 300, 500, 700, 1000)),
    *((f"{kind}大师", f"一场战斗中造成100万{kind}伤害", 47, [1000000], 1) for kind in ("中毒", "流血", "灼烧")),
    *((f"极限{level}关", f"极限挑战首通第{level}关", 60, [0], level) for level in (100, 200)),
    ("首领终结者", "一场战斗对公会首领造成500万伤害", 56, [0], 5000000), ("慷慨解囊", "向公会捐献10000钻石", 55, [0], 10000),
    ("手气最佳", "在公会红包中获得10次最佳手气", 54, [0], 10),
    *((f"战力{power}万", f"最高战力达到{power}万", 27, [0], power * 10000) for power in (100, 500)),
    *((f"{star}星之光", f"拥有5名{star}星英雄", 18, [star], 5) for star in range(9, 14)),
    *((f"{name}传奇", f"拥有1名13星{name}英雄", 52, [race, 13], 1) for race, name in RACE_NAMES.items()),
    *((f"{name}符文", f"获得5枚{name}符文", 50, [grade], 5) for grade, name in ((4, "闪耀"), (5, "永恒"))),
    *((f"天赋{grade}阶", f"学会5个{grade}阶天赋", 51, [grade], 5) for grade in (2, 3, 4)),
    ("意外之喜", "用普通召唤获得5星英雄", 53, [1], 1), ("友谊万岁", "用友情召唤获得5星英雄", 53, [3], 1),
    ("湖谷赞助人", "累计充值10000钻石", 48, [0], 10000), ("湖谷大亨", "累计充值100000钻石", 48, [0], 100000),
    ("举世无双", "最高战力达到1000万", 27, [0], 10000000), ("混沌之巅", "获得混沌领域排行第1名", 45, [1], 1),
    ("混沌十杰", "获得混沌领域排行前10名", 45, [10], 10), ("塔顶风光", "通关无限之塔第1300层", 46, [0], 1300),
    ("五域巡礼", "一周内通关每个混沌领域各一关", 73, [0], 5)]
FEAT_IDS = [*range(1, 51), *range(56, 61)]
FEAT_DROPS = 25000


def _steps():
    """The chains before the last share the ids up to its one step, and so the longest ones are cut to fit."""
    *chains, last = [(*chain[:-1], list(chain[-1])) for chain in CHAINS]
    while sum(len(chain[-1]) for chain in chains) >= LAST_STEP:
        max(chains[1:], key=lambda chain: len(chain[-1]))[-1].pop()
    for group, (text, level, kind, parameters, jump, targets) in enumerate([*chains, last], 1):
        first_drop, order = (24100, 43) if group == len(CHAINS) else (20000 + 100 * group, group)
        for index, target in enumerate(targets, 1):
            yield level, kind, group, index, text.format(target), parameters, target, first_drop + index, jump, AT_LEAST, order


def _feats():
    return {id: (80 if id in (14, 15, 16, 57, 58, 60) else 55, kind, parameters, target, FEAT_DROPS + id,
                 1 if id <= 7 else 3 if 32 <= id <= 56 else 2, 4174, title, text,
                 PLACE if kind in (36, 45) else AT_LEAST, order)
            for order, (id, (title, text, kind, parameters, target)) in enumerate(zip(FEAT_IDS, FEATS, strict=True), 1)}


def drops():
    chests = [(HERO_EXP, 20000), (STONE, 50), (DIAMOND, 50), (TICKET, 1)]
    return {**{29000 + id: gives((GOLD, 1000 * row[-1])) for id, row in enumerate(DAILY, 1)},
            **{29500 + n: gives(gift, (GOLD, 10000 * (n + 1))) for n, gift in enumerate(chests)},
            **{step[7]: gives((DIAMOND, 10 + 10 * step[3])) for step in _steps()},
            **{FEAT_DROPS + id: gives((DIAMOND, 300)) for id in FEAT_IDS}}


def tables():
    yield table("TAB_DailyMission", "Open Type s_Name u_Param Progress Jumpid Enliven Dropid Order",
                ((level, kind, name, [0], *rest, 29000 + id, id) for id, (name, level, kind, *rest) in enumerate(DAILY, 1)))
    yield table("TAB_DailyActive", "Enliven Dropid", ((25 * (n + 1), 29500 + n) for n in range(4)))
    yield table("TAB_Achievement", "Open Type Group Index s_Name u_Param Progress Dropid Jumpid CompareType Order", _steps())
    yield table("TAB_AdvAchievement", "Open Type u_Param Progress Dropid Group Share s_Name s_Des CompareType Order",
                _feats())
