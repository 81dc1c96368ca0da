"""Battle grounds, formations and race bonds."""
from heroes.roster import RACE_NAMES, RACES
from sheet import table

FORMATIONS = [("雁行阵", [2, 4, 6, 7, 9], 0), ("双翼阵", [1, 3, 4, 6, 8], 20), ("铁壁阵", [1, 2, 3, 5, 8], 30),
              ("长锋阵", [2, 5, 7, 8, 9], 40), ("梅花阵", [1, 3, 5, 7, 9], 50), ("十字阵", [2, 4, 5, 6, 8], 60)]
PLACEMENTS = [([1, 2, 3, 4, 5, 6, 7, 8, 9], 3), ([4, 5, 6, 1, 2, 3, 7, 8, 9], 1), ([4, 5, 6, 7, 8, 9, 1, 2, 3], 2),
              ([7, 8, 9, 4, 5, 6, 1, 2, 3], 4)]
EMBLEMS = [([4], 4), ([4, 5], 25), ([4, 1], 7), ([4, 2], 8), ([4, 3], 9), ([4, 5, 1], 10), ([4, 5, 2], 11),
           ([4, 5, 3], 12), ([4, 1, 2], 13), ([4, 1, 3], 14), ([4, 2, 3], 15), ([5], 5), ([5, 1], 16), ([5, 2], 17),
           ([5, 3], 18), ([5, 1, 2], 19), ([5, 2, 3], 20), ([5, 1, 3], 21), ([1], 1), ([1, 2], 22), ([1, 3], 23),
           ([2], 2), ([2, 3], 24), ([3], 3), ([6], 6), ([], 99)]
ATTRIBUTE_NAMES = {10: "生命", 11: "攻击", 102: "爆击", 104: "闪避", 107: "控制", 109: "伤害加成", 110: "伤害减免"}
ONE_OF_EACH = [(race, 1) for race in RACES]


def _grounds():
    def ground(picture, *, rounds=20, pvp=False, mvp=1, damage=0, opening=1, balance=(0, 0, ""), skip=999):
        return picture, rounds, 1 if pvp else 2, mvp, damage, opening, *balance, skip

    def arena(picture, skip):
        return ground(picture, pvp=True, opening=3, balance=(15, 103005, "天平模式·双方攻击增加"), skip=skip)

    return {100: ground(101, skip=1), **{1000 + n: ground(n) for n in range(1, 6)},
            2000: ground(101, mvp=0), 3000: ground(2, mvp=0), 3001: ground(3, rounds=15, mvp=0),
            3002: ground(4, mvp=0, skip=1), 3003: ground(101, rounds=15, mvp=0),
            4000: ground(101, rounds=5, damage=1, opening=2, skip=1), 4001: ground(1, damage=1, opening=2),
            4002: ground(2, rounds=33, pvp=True, mvp=0, opening=3),
            5000: arena(102, 999), 5001: arena(102, 1), 5002: arena(103, 1), 5003: arena(103, 1),
            6001: ground(3, balance=(1, 0, "匹配正确的阵营伤害增加"), skip=1),
            6002: ground(101, mvp=0, balance=(1, 0, "BOSS每回合增强，10回合后己方将会受到致死伤害")),
            8000: ground(104), 9000: ground(104, rounds=15, pvp=True, mvp=0, damage=1)}


def _bond(group, name, condition, needs, bonus, priority=1):
    line = condition + " ".join(f"{ATTRIBUTE_NAMES[id]}+{value // 100}%" for id, value in bonus)
    return group, name, f"#C(#2E9E3F){line}", f"#C(#8C7B6B){line}", 1001, needs, bonus, priority, "0"


def _bonds():
    common = {2: (700, 500), 3: (1100, 800), 4: (1600, 1200), 5: (2200, 1600)}
    rare = {1: (600, 400), 2: (1000, 700), 3: (1500, 1100), 4: (2200, 1500), 5: (3000, 2000)}
    for race, crown in zip(RACES, (104, 107, 102, 110, 109)):
        for count, (life, attack) in (common if race <= 3 else rare).items():
            yield _bond(race, f"{RACE_NAMES[race]}同盟", f"上阵{count}名：", [(race, count)],
                        [(10, life), (11, attack)] + ([(crown, 300)] if count == 5 else []))
    yield _bond(6, "五族同心", "五族各1名：", ONE_OF_EACH, [(10, 1700), (11, 1200)], priority=2)
    yield _bond(6, "五族同心", "激活后取代其他同盟效果", ONE_OF_EACH, [], priority=2)


def _defence():
    value = 33000
    for level in range(1, 301):
        value = (value * 10225 + 5000) // 10000 if level > 60 else value
        yield (value,)


def tables():
    yield table("TAB_FightGround", "Ground Round Pvep ShowMVP ShowDamage ShowStar BalanceRound BalanceEffect s_Describe JumpLv",
                _grounds())
    yield table("TAB_RaceRestraint", "Restraint Hurt Hit", [(race, 2500, 2000) for race in (2, 3, 1, 5, 4)] + [(0, 0, 0)])
    yield table("TAB_Defense", "DefendCoeff", _defence())
    yield table("TAB_ExtraAttributes", "u_AddAtt Duration u_InfPvep s_Describe Icon",
                [([], 600, [], "伤害", 1), ([(11, 200)], 7200, [4000], "公会全员攻击", 2),
                 ([(11, 1000)], 28800, [4002], "公会战额外加成", 3)])
    yield table("TAB_Arrangment", "s_Name u_Point NeedLv u_IconShow",
                ((*formation, (id, id + 6)) for id, formation in enumerate(FORMATIONS, 1)))
    yield table("TAB_GotoBattle", "u_Arrange HeroType", PLACEMENTS)
    yield table("TAB_ArrangmentAtt", "GroupId s_Name s_AttShow s_AttShowLock Icon u_RaceGroup u_AttAdd Priority s_Explain",
                _bonds())
    yield table("TAB_Formation", "u_Race Icon", EMBLEMS)
