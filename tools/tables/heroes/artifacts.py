"""The five artifacts: unlock tasks, levels, skill levels and refining."""
from heroes.curves import listed, through
from sheet import NO_PAIRS, table

GOLD, SKILL_STONE, LEVEL_STONE, REFINE_STONE, SEAL = 8001, 1010, 1012, 1013, 1024
ARTIFACTS = [("烈阳之剑", "🗡"), ("潮汐三叉戟", "🔱"), ("古木长弓", "🏹"), ("雷鸣战鼓", "🥁"), ("星河宝珠", "🔮")]
# The template of art/templates/items/ that draws each artifact, in its badge, its head and its figure.
DRAWINGS = ["artifact_sunblade", "artifact_trident", "artifact_longbow", "artifact_drum", "artifact_starorb"]
IDS = range(1, len(ARTIFACTS) + 1)
FIRST_SHAPE, FIRST_SKILL, TASK_DROP = 60001, 600001, 29100
TOP_LEVEL, TOP_SKILL_LEVEL, TOP_REFINE_LEVEL = 24, 12, 72


def _tasks():
    """(condition, parameter, target, text, jump), four for each artifact."""
    stages = lambda count: (68, 0, count, f"通关{count}个主线关卡", 1)
    level = lambda reached: (13, 0, reached, f"训练家达到{reached}级", 1)
    return [stages(2), level(5), (14, 20, 1, "拥有1名20级英雄", 16), (67, 0, 1, "进行1次高级召唤", 6),
            stages(20), level(10), (3, 0, 3, "在格斗场挑战3次", 8), (9, 0, 1, "接取1个派遣任务", 11),
            stages(30), level(15), (4, 0, 1, "进行1次快速作战", 15), (57, 0, 3, "在商店购买3次", 21),
            stages(50), level(20), (6, 0, 1, "挑战1次公会副本", 5), (46, 0, 10, "通关无限之塔第10层", 2),
            stages(70), level(25), (27, 0, 50000, "总战力达到50000", 16), (69, 0, 1, "合成1名5星英雄", 19)]


def _level_rows(artifact):
    stones = listed(2, 4, 6, 8, 10, 13, 16, 19, 22, 26, 30, 34, 38, then={23: 88})
    exp = listed(70, 140, 210, 280, 360, 430, 500, 570, 640, 710, 780, 850, 920, then={23: 1630})
    life = listed(471, 1413, 2826, 4710, 7065, 9892, 13189, 16958, 21197, 25907, 31093, 36755, 42893,
                  then={18: 80700, 24: 141789})
    attack = listed(55, 167, 334, 557, 836, 1170, 1561, 2007, 2509, 3066, 3680, 4351, 5078, then={18: 9550, 24: 16784})
    for level in range(1, TOP_LEVEL + 1):
        caps = (max(1, level // 2), {1: 0, 2: 0, 3: 2}.get(level, 5 * (level - 3)), 3 * level, (8, 12))
        base = [(6, life(level)), (7, attack(level))]
        if level == TOP_LEVEL:
            yield artifact, level, [], NO_PAIRS, *caps, [(0, 0)], 0, NO_PAIRS, base
            continue
        gold = 5000 if level == 1 else 1000 * level * (level + 3)
        growth = [(id, (curve(level + 1) - curve(level)) * 4 // 5) for id, curve in ((6, life), (7, attack))]
        yield (artifact, level, (LEVEL_STONE, stones(level)), [(GOLD, gold)], *caps,
               [(0, 0), (exp(level) // 2, 1), (exp(level) * 4 // 5, 5)], exp(level), growth, base)


def _skill_rows(artifact):
    stones = [10, 20, 30, 40, 60, 80, 100, 130, 160, 190, 230]
    hurt = [290, 769, 1767, 4013, 8828, 18981, 39097, 45352, 52608, 61026, 70790, 82895]
    first, second = [(11, 105), (12, 110), (103, 112), (104, 103), (102, 106)][artifact - 1]
    bonuses = {4: [(first, 1000)], 8: [(second, 1000)], 12: [(9, 40)]}
    for level in range(1, TOP_SKILL_LEVEL + 1):
        gold = 100000 + 50000 * level * (level + 1)
        cost = ((SKILL_STONE, stones[level - 1]), [(GOLD, gold)]) if level < TOP_SKILL_LEVEL else ([], [])
        yield FIRST_SKILL + artifact - 1, level, *cost, hurt[level - 1] + 50 * (artifact - 1), bonuses.get(level, NO_PAIRS)


def _refine_rows(artifact):
    stones = through({0: 500, 1: 1000, 2: 2000, 6: 11000, 7: 14400, 12: 27200, 13: 28800, 18: 46000, 19: 48000,
                      24: 69600, 25: 72000, 27: 76800, 71: 240000})
    value = through({0: 0, 6: 3000, 12: 6600, 18: 11400, 24: 17400, 30: 24600, 42: 45000, 54: 79000, 72: 160290})
    for level in range(TOP_REFINE_LEVEL):
        gold = {0: 50000, 1: 60000, 2: 70000, 3: 80000, 4: 90000, 5: 100000, 6: 120000}.get(level, stones(level) * 10)
        yield artifact, level, (REFINE_STONE, stones(level)), [(GOLD, gold)], value(level)
    yield artifact, TOP_REFINE_LEVEL, [], NO_PAIRS, value(TOP_REFINE_LEVEL)


def _of_all(rows_of, first_id):
    return dict(enumerate((row for artifact in IDS for row in rows_of(artifact)), first_id))


def tables():
    yield table("TAB_Artifact", "s_Name Quality Icon RoleShapesID u_Condition Skill HolySeal",
                ((name, 4, FIRST_SHAPE + n, FIRST_SHAPE + n, [], FIRST_SKILL + n, SEAL)
                 for n, (name, _) in enumerate(ARTIFACTS)))
    yield table("TAB_ArtifactOpen", "Groupid Type u_Param Progress Dropid s_Des Jump",
                ((n // 4 + 1, condition, [parameter], target, TASK_DROP, text, jump)
                 for n, (condition, parameter, target, text, jump) in enumerate(_tasks())))
    yield table("TAB_ArtifactUpgrade", """ArtifactID Lv u_Material u_Consume MaxSkillLv MaxSealNumber MaxRefineLv
        u_GrowUp u_Odds Exp u_GrowUpAttribute u_Attribute""", _of_all(_level_rows, 10001))
    yield table("TAB_ArtifactSkillUp", "GroupID Level u_Material u_Consume SkillHurt u_Attribute", _of_all(_skill_rows, 10001))
    yield table("TAB_ArtifactRefine", "ArtifactID Lv u_Material u_Consume Atk", _of_all(_refine_rows, 1))
