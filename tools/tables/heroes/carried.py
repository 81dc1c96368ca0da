"""Hero tables that ship for the server and the designers. The client reads none, so the long ones hold a sample."""
from heroes.battle import FORMATIONS, ONE_OF_EACH, PLACEMENTS
from heroes.roster import HEROES, RACES
from sheet import NO_PAIRS, table


def _older_growth():
    caps = [(70, 90), (90, 110), (110, 130), (130, 150), (150, 180), (180, 210), (210, 240), (240, 270), (270, 300), (300, 300)]
    yield table("TAB_HeroMaxLv", "AdvanceLv u_MaxLv", ((n, [low] * 5 + [high] * 3) for n, (low, high) in enumerate(caps)))
    gains = [NO_PAIRS, [(2, 100), (3, 16)]] + [[(2, 200), (3, 20)]] * 2 + [[(2, 400), (3, 40)]] * 3
    yield table("TAB_ElevateStage", "StageId StageLevel MaxLevel Unlock u_Attribute u_Consume",
                {n: (1001, n, cap, slot, gain, [(1, 200)] if n else NO_PAIRS) for n, (cap, slot, gain)
                 in enumerate(zip((30, 40, 50, 60, 80, 100, 300), (0, 1, 0, 2, 0, 3, 0), gains))})
    yield table("TAB_BeReborn", "StarLv u_ReturnItem",
                [(6, (41058, 5)), (5, (31058, 4)), (4, (21058, 3)), (3, (11058, 2)), (2, [])])
    yield table("TAB_Advance", """AdvanceID AdvanceLv s_AdvanceTarget u_Display u_AddAbility FeaturesID u_NeedHero
        NeedSubItem NeedNum u_CostHero u_AddAbilityEx NeedLevel""",
                ((11001, n, "", [(10, 200 * n)], [(10, 200 * n)], 0, [11001], 1001, 50 * (n + 1), (0, 0, 0), [(29, 10 * n)],
                  10 * n) for n in range(10)))
    yield table("TAB_Evolution", "EvolutionID NeedLv u_NeedItem EvHeroID", [(11001, 1, [(1005, 1), (8001, 5000)], 12002)])
    yield table("TAB_Glitter", "s_Name Glitter Diamond",
                {11001: ("绒球芽", 0, 100), 12002: ("绒球花", 0, 100), 23002: ("闪光溪石蟹", 0, 100)})
    yield table("TAB_Library", "s_Biography u_Reward Voice",
                {hero.id: (f"英雄传记{n}", [(8002, 100)], hero.id) for n, hero in enumerate(HEROES, 1)})


def _figures():
    names = "训练家 训练家 巡林员 邮差 机械师 占星师 剑术教头 船长 大学者 游侠 湖谷守望者".split()
    models = [(1, 3), (2, 3), (3, 3), (6, 3), (4, 4), (5, 4), (7, 4), (8, 5), (9, 5), (10, 5), (11, 6)]
    yield table("TAB_CharacterImage", "s_Name Configure Quality SpeciesLv NeedItemNum InitialStar s_Unlock s_Describe",
                ((name, model, quality, quality, id, int(id <= 2), "创建角色时获得" if id <= 2 else "在形象升星界面解锁",
                  f"行走在湖谷的{name}。") for id, (name, (model, quality)) in enumerate(zip(names, models), 1)))

    def star(level):
        gain = 200 if level == 1 else 50
        return (1, names[0], level, [(level + 5 - pip) // 6 for pip in range(6)], [(101301, 10 + 278 * (level - 1) // 41)],
                [(12, gain), (14, gain), (30, gain // 5), (32, gain // 5)], [[1], (106, 100)] if level == 6 else NO_PAIRS)

    yield table("TAB_Protagonist", "Num s_Name Starlevel u_Star u_NeedItemNum u_Ability u_AbilityExx", map(star, range(1, 43)))


def _older_battle():
    yield table("TAB_HeroRace", "s_Name u_Point", ((f"{numeral}号阵", formation[1]) for numeral, formation in zip("一二三四五六", FORMATIONS)))
    yield table("TAB_Deploy", "u_Arrange", (placement[:1] for placement in PLACEMENTS))
    tiers = {2: [(11, 750), (10, 500)], 3: [(11, 1200), (10, 900)], 4: [(11, 1750), (10, 1250)],
             5: [(11, 2300), (10, 1700), (104, 300)]}
    yield table("TAB_RaceGroup", "u_RaceGroup u_AttAdd",
                [([(race, count)], bonus) for race in RACES for count, bonus in tiers.items()] + [(ONE_OF_EACH, tiers[5])])
    tuned = {(1, 14): 7500, (2, 4): 12000, (2, 2): 9000}
    pairs = [(attack, defender) for attack in range(1, 19) for defender in range(1, 19)]
    yield table("TAB_RestraintRelationship", "id AttSkiillType DefRoleType InjuryCoefficient",
                ((id, *pair, tuned.get(pair, 10000)) for id, pair in enumerate(pairs, 1)))
    yield table("TAB_ResourcesCombat", "s_Name u_Resources", {11001: ("绒球芽", [1100110111])})
    yield table("TAB_LevelDrop", "u_LevelDrop1 u_LevelDrop2 u_LevelDrop3",
                (([(10001, 2 * n)], [(10001, n), (10002, n)], [(10001, 5 * n), (10002, 2 * n), (10003, n)]) for n in range(1, 71)))


def _collections():
    yield table("TAB_Collect", "CollectId s_CollectName OpenLv u_OpenCost Icon CollectLvId CollectStarId",
                {id: (id, name, 20, [(10171, 10)], id, line, id) for id, name, line in
                 ((110091, "湖光贝壳", 1134), (220091, "萤火提灯", 1234), (330091, "赤砂沙漏", 1334), (510893, "暮色羽毛", 3164))})
    yield table("TAB_CollectLv", "CollectLvId LvUp u_LvCost u_LvPropertyAdd",
                ((1134, n, [(8001, 500 * n)], [(5, 2 * n), (7, 2 * n), (2, 20 * n)]) for n in range(1, 11)))
    yield table("TAB_CollectStar", "CollectStarId Star Grade u_StarCost u_PropertyAdd SkillId MaxLv",
                ((110091, n, 1, [(10171, 5 * n)], [(10, 150), (2, 100 * n)], 0, 4 + 6 * n) for n in range(1, 7)))
    turns = [(10, 16), (12, 14), (13, 15)]
    yield table("TAB_HandBook", "Exp u_Ability",
                {level: (0 if level == 60 else min(100, 20 * (level + 1)),
                         [(id, 150) for id in turns[level % 3]] if level else NO_PAIRS) for level in range(61)})


def tables():
    for group in (_older_growth, _figures, _older_battle, _collections):
        yield from group()
