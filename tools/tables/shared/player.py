"""Player levels with their rewards, and the VIP ladder with its privileges."""
from sheet import table

GOLD, DIAMOND, HERO_EXP = 8001, 8002, 8005
TOP_LEVEL, LEVEL_DROPS = 200, 600
EXP_AT = {1: 120, 2: 360, 5: 1800, 6: 3020, 10: 7200, 11: 9240, 12: 11520, 13: 14040, 14: 16800, 15: 19800, 20: 39600,
          30: 115200, 40: 252000, 41: 270600, 60: 780000, 100: 3600000, 199: 24000000}
RISK_FROM = {1: 6000, 10: 8000, 11: 11000, 12: 14000, 13: 16000, 14: 19000, 15: 22000}

VIP_EXP = [0, 60, 300, 1000, 2000, 5000, 10000, 15000, 20000, 30000, 50000, 75000, 100000, 150000, 200000, 300000,
           400000, 500000, 650000, 800000, 1000000]
VIP_LEVELS = range(len(VIP_EXP))
BASE, AT_LEVEL, EXTRA = 0, 1, 6
# Privilege: (label, unit, value at a VIP level)
PRIVILEGES = {
    10022: ("无限之塔购买次数", "次", lambda vip: 2 if vip < 2 else 3 + max(0, vip - 8) // 4),
    10032: ("日常副本购买次数", "次", lambda vip: 1 + vip // 3),
    10052: ("次元首领购买次数", "次", lambda vip: 1 + vip // 6),
    # The chaos realm's prompt tells 10 free and 2 bought a day, whatever the level.
    10071: ("混沌之境免费次数", "次", lambda vip: 10),
    10072: ("混沌之境购买次数", "次", lambda vip: 2),
    10041: ("格斗场免费次数", "次", lambda vip: 3 + vip // 5),
    10081: ("应援精力上限", "点", lambda vip: 3 + vip // 2),
    30000: ("挂机收益时长", "小时", lambda vip: 8 + vip // 2),
}
ARENA_ATTACKS = 10041  # its base is read by id, as row 114
GUILD_GAME = 17
GAME_SEARCHES = lambda vip: 3 + vip // 4  # noqa: E731
COUNTED = (10022, 10032, 10052, 10081)  # read as a base plus an extra, like the arena's


def _exp(level):
    if level == TOP_LEVEL:
        return 0
    low = max(known for known in EXP_AT if known <= level)
    if low == level:
        return EXP_AT[level]
    high = min(known for known in EXP_AT if known > level)
    return int(round(EXP_AT[low] * (EXP_AT[high] / EXP_AT[low]) ** ((level - low) / (high - low)), -1))


def _levels():
    for level in range(1, TOP_LEVEL + 1):
        risk = RISK_FROM[max(first for first in RISK_FROM if first <= level)]
        yield level, _exp(level), risk, 9999, LEVEL_DROPS + (level + 9) // 10


def _level_drops():
    for decade in range(1, TOP_LEVEL // 10 + 1):
        drop = LEVEL_DROPS + decade
        rewards = (DIAMOND, 15 + 5 * decade), (GOLD, 5000 * decade), (HERO_EXP, 2000 * decade)
        for number, (item, count) in enumerate(rewards, 1):
            yield drop * 100 + number, (drop, 1, 2, item, count, count, 10000)


def _line(label, value, unit):
    return f"#C(#533B28){label}：#C(#2E8B2E){value}{unit}"


def _counted_rows(privilege):
    value = PRIVILEGES[privilege][2]
    yield BASE, 0, privilege, [value(0)], "", 0, 0
    yield from ((EXTRA, vip, privilege, [value(vip) - value(0)], "", 0, 0) for vip in VIP_LEVELS if value(vip) > value(0))


def _privileges():
    for card in range(2, 7):
        yield card, 0, 10011, [3], _line("快速作战特权", "每日免费快速作战3", "次"), 0, 0
    for privilege, count in (10011, 1), (10012, 3), (10021, 2):
        yield BASE, 0, privilege, [count], "", 0, 0
    for privilege, (label, unit, value) in PRIVILEGES.items():
        if privilege == ARENA_ATTACKS:
            yield from _counted_rows(privilege)
        for vip in VIP_LEVELS:
            rose = vip > 0 and value(vip) > value(vip - 1)
            yield AT_LEVEL, vip, privilege, [value(vip)], _line(label, value(vip), unit), 0, rose
    for privilege in COUNTED:  # last, since screens find a level's row by its position
        yield from _counted_rows(privilege)
    for vip in VIP_LEVELS:  # the guild mini-game's searches, read as a level's second value
        searches = GAME_SEARCHES(vip)
        yield AT_LEVEL, vip, GUILD_GAME, [0, searches], _line("公会小游戏寻找次数", searches, "次"), 0, vip > 0 and searches > GAME_SEARCHES(vip - 1)


def tables():
    yield table("TAB_RoleExp", "Level Exp RiskValueLimit HeroLvMax HeroLvDrop", _levels())
    yield table("TAB_Drop", "DropID DropGroupID DropType DropItemID MinDropNum MaxDropNum Weight", dict(_level_drops()))
    yield table("TAB_Vip", "Type param VIPType u_Configure s_Description New ValueUp", _privileges())
    yield table("TAB_VipPrivilege", "Vip VipExp s_title u_WeekGiftsCost",
                ((vip, exp, f"VIP{vip}尊享特权", (DIAMOND, 50 + 100 * vip, 200 + 400 * vip))
                 for vip, exp in enumerate(VIP_EXP)))
