"""The guild: its levels, donations and skills, its boss dungeon and its war."""
from heroes import statuses as st
from heroes.bestiary import DRAWN, GUILD_NAMESAKES
from heroes.curves import through
from heroes.roster import BY_ID, JOBS
from heroes.skills import bonus_icon
from modes.enemies import elite, monster
from modes.rewards import (DIAMOND, GOLD, GUILD_EXP, GUILD_MONEY, HERO_EXP, HONOUR, STONE, TICKET, bands, gives,
                           rank_drops, ranked)
from sheet import table

LEVEL_EXP = (1400, 2200, 3200, 4080, 5780, 8420, 10800, 14440, 17860, 22800, 27200, 34550, 41900, 49250, 56600, 63950,
             71300, 83040, 90390, 0)
TASKS = [("购买首领伤害加成", 2, (1, 0), 1, 50, 5), ("提升公会技能", 1, (2, 0), 3, 10, 52), ("挑战公会首领", 1, (3, 0), 3, 5, 5),
         ("在公会商店消费", 1, (4, 0), 2, 5, 58), ("进行普通捐献", 1, (5, 1), 1, 5, 4), ("进行高级捐献", 1, (5, 2), 1, 10, 4),
         ("进行至尊捐献", 1, (5, 3), 1, 20, 4), ("发放任意红包", 1, (6, 0), 1, 20, 73)]
SKILL_SLOTS = [("生命", 1, (10, 30)), ("攻击", 2, (11, 30)), ("爆击", 11, (102, 30)), ("爆伤", 6, (106, 60)),
               ("速度", 4, (9, 3)), ("伤害加成", 5, (109, 30))]
SUPPORT_LAST_SLOT = ("抗控", 11, (108, 30))
TOP_SKILL_LEVEL = 78
SKILL_MONEY = through({1: 6, 2: 18, 3: 30, 4: 42, TOP_SKILL_LEVEL: 3522})
SKILL_GOLD = through({1: 3600, 2: 18000, 3: 18000, 4: 25200, TOP_SKILL_LEVEL: 2113200})
# Bonus, slot picture, attribute picture, the skill of level 1.
GIFTS = [(st.LIFE_BONUS, 1, 2, 7), (st.ATTACK_BONUS, 2, 3, 21), (st.DEFENCE_BONUS, 6, 4, 31), (st.SPEED_BONUS, 4, 5, 41)]
GIFT_GATES = [(0, 0)] * 5 + [(1, 0), (2, 0), (3, 0), (4, 4), ()]
SPECIAL_SKILL = 51
PVP_PRICE = [(HONOUR, 100, 100), (GOLD, 10000, 100)]
CHAPTERS = range(1, 151)
BOSS_POWER = through({1: 60000, 20: 500000, 150: 12000000})
BOSS_FIGURE = through({7: 3, 11: 3, 150: 5})
FORT_MERITS = {1: (80, 113, 145), 2: (79, 111, 142), 5: (75, 105, 135), 10: (69, 97, 124), 25: (52, 73, 94),
               49: (25, 36, 46), 50: (24, 34, 44)}
# Item, count, diamonds, shop level.
LIFETIME_GOODS = [(1003, 5, 120, 1), (1008, 1, 150, 1), (8028, 500, 150, 1), (1001, 500, 150, 1),
                  *(ware + (level,) for level in (2, 3) for ware in ((1010, 2, 120), (1013, 4, 120), (1012, 100, 225))),
                  (1010, 2, 120, 4), (1013, 4, 120, 4), (1031, 4, 120, 4), (1030, 8, 120, 4),
                  *(ware + (level,) for level in (5, 6) for ware in ((1031, 4, 120), (1030, 8, 120), (1031, 100, 150)))]


def _skill_rows():
    rows = {}
    for job in JOBS:
        for slot, stat in enumerate(SKILL_SLOTS, 1):
            name, icon, bonus = SUPPORT_LAST_SLOT if (job, slot) == (4, 6) else stat
            for level in range(1, TOP_SKILL_LEVEL + 1):
                id = job * 10000 + slot * 1000 + level
                price = [(GUILD_MONEY, round(SKILL_MONEY(level) * (slot + 4) / 5), 100),
                         (GOLD, SKILL_GOLD(level) * (slot + 4) // 5, 50)]
                following = id + 1000 if slot < 6 else id - 4999 if level < TOP_SKILL_LEVEL else 0
                rows[id] = job, slot, level, level, name, icon, price, bonus, following, max(0, level - 15)
    return rows


def _pvp_rows():
    rows = {}
    for job in JOBS:
        for slot, (bonus, icon, picture, first_skill) in enumerate(GIFTS, 1):
            for level, gate in enumerate(GIFT_GATES):
                label = f"{bonus.word}+{10 * level}" if gate else "已满级"
                rows[job * 10000 + slot * 1000 + level] = (job, slot, level, icon, level and first_skill + level - 1,
                                                           PVP_PRICE if gate else [], gate, f"{picture}|{label}|{10 * level}")
        for level in range(4):
            rows[job * 10000 + 5000 + level] = (job, 5, level, bonus_icon(st.CRIT_BONUS), level and SPECIAL_SKILL + level - 1,
                                                PVP_PRICE if level < 3 else [], (3 * level, 0) if level < 3 else (), "0|0|0")
    rows[45003] = 4, 5, 3, 2, 9, PVP_PRICE, (), "0|0|0"
    return rows


def skills():
    """Id to (name, text, bonus, quality, power)."""
    rows = {first + n: (f"{bonus.word}祝福", f"玩家对战中{bonus.word}提升{10 * (n + 1)}点。", bonus, 2 + n // 3, 100 * (n + 1))
            for bonus, _, _, first in GIFTS for n in range(9)}
    return rows | {SPECIAL_SKILL + n: ("同袍之誓", f"玩家对战中爆伤提升{5 * (n + 1)}%。", st.CRIT_BONUS, 3 + n, 500 * (n + 1))
                   for n in range(3)}


# The dungeon's chapters stand on bosses of their own, each named and badged by the hero that the chapter names and
# drawn as the chapter's boss of the bestiary, the same creature grown to a boss, so that the dungeon's name, job
# badge and figure tell of one foe and no chapter fields a hero's own figure.
CHAPTER_BOSSES = 43000


def _boss_hero(chapter):
    return BY_ID.get(GUILD_NAMESAKES[(chapter - 1) % len(GUILD_NAMESAKES)]) or elite(chapter)


def monsters():
    bosses = DRAWN["guild"]  # a chapter's boss is never the one before it
    drawn = {36000 + chapter: monster(elite(chapter), BOSS_POWER(chapter), boss=True, drawn=bosses[(chapter - 1) % len(bosses)])
             for chapter in CHAPTERS}
    named = {chapter: _boss_hero(chapter) for chapter in CHAPTERS}
    return drawn | {CHAPTER_BOSSES + chapter: monster(hero, BOSS_POWER(chapter), boss=True,
                                                      drawn=bosses[(chapter - 1) % len(bosses)]._replace(name=hero.name))
                    for chapter, hero in named.items()}


def drops():
    rows = {18001: gives((HONOUR, 60), (GUILD_MONEY, 60)), 18002: gives((HONOUR, 20)),
            18003: gives((HONOUR, 100), (GUILD_MONEY, 100)), 18301: gives((GUILD_MONEY, 300), (DIAMOND, 50)),
            **{18010 + n: gives((GUILD_MONEY, 50 * n), (STONE, 20 * n)) for n in (1, 2, 3)},
            **{440000 + n: gives((GUILD_MONEY, 30 * n), (GOLD, 5000 * n)) for n in range(1, 7)},
            **ranked(range(18101, 18108), (HONOUR, 1500), (DIAMOND, 300))}
    for chapter in CHAPTERS:
        first = 18401 + 10 * chapter
        rows |= ranked(range(first, first + 7), (GUILD_MONEY, 570 + 30 * chapter))
        rows[first + 7] = gives((GUILD_MONEY, 48 + 2 * chapter), (HERO_EXP, 2000 * chapter))
    return rows


def _member_levels():
    total = 40
    for level in range(1, 51):
        total += {1: 0, 2: 80}.get(level, 20 * level + 30)
        yield total, [(7, 20 * level), (6, 100 * level)], [(GUILD_MONEY, 100 + (level - 1) // 10 * 50), (GOLD, 10000 * level)]


# Where each of the ten bosses has its lair, a place of the campaign's map: a chapter is named after its boss's, so
# that two chapters of one name have one boss.
LAIRS = ("迷雾沼泽", "回声洞窟", "化石峡", "狼嚎崖", "雷鸣云海", "红叶坡", "无光裂隙", "藤蔓回廊", "熔岩栈道", "锈锚港")


def _chapter(chapter):
    first = 18401 + 10 * chapter
    figure = (chapter + 2) // 3 if chapter < 7 else BOSS_FIGURE(chapter)
    lair = LAIRS[(chapter - 1) % len(LAIRS)]
    return (f"第{chapter}章 {lair}", (_boss_hero(chapter).id, figure), 1, [(CHAPTER_BOSSES + chapter, 2)], 4000,
            (first + 7, 18301, 18301),
            rank_drops((1, 2, 3, 10, 15, 20, 50), range(first, first + 7)))


def _war_goals():
    for kind, wins, who in ((1, 6, "个人"), (2, 3, "公会")):
        for step in range(1, 26):
            reward = [(GUILD_MONEY, 2925 + 75 * step)] if kind == 1 else [(GUILD_MONEY, 98 + 2 * step), (GOLD, 100)]
            yield kind, step, wins * step, reward + [(TICKET, 1)] * (step % 5 == 0), f"{who}在公会战中获胜{wins * step}次"


def tables():
    yield table("TAB_Guild", "Level Exp MemberLimit ViceChairman Vitality",
                ((level, exp, 10 + level, 2 + (level - 1) // 5, {1: 2000, 2: 2200}.get(level, 1850 + 150 * level))
                 for level, exp in enumerate(LEVEL_EXP, 1)))
    yield table("TAB_GuildAuthority", """Authority Name Notice Click Condition Enlist Apply Appoint_vicechairman
        Appoint_chairman Dissolve s_AuthName""",
                [(1, *[0] * 9, "成员"), (2, 0, 1, 1, 1, 1, 1, 0, 0, 0, "副会长"), (3, *[1] * 9, "会长")])
    yield table("TAB_GuildBuild", "u_NeedItem u_Reward s_Describe",
                ((price, [(GUILD_MONEY, money), (GUILD_EXP, exp)], name) for price, money, exp, name in (
                    ((GOLD, 20000), 100, 50, "普通捐献"), ((DIAMOND, 100), 250, 100, "高级捐献"),
                    ((DIAMOND, 300), 800, 200, "至尊捐献"))))
    yield table("TAB_GuildContribute", "Dropid TotalExp", ((18010 + n, 1000 * n) for n in (1, 2, 3)))
    yield table("TAB_GuildActive", "s_Name ResetType u_Type Time ActiveReward Sourceid", TASKS)
    yield table("TAB_GuildMembersLv", "LvActive u_AddAttribute u_Reward", _member_levels())
    yield table("TAB_GuildSkill", "Profession Sequence Empyrean Lv s_Name Icon u_NeedItem u_Attribute GotoSkill NeedOtherEmp",
                _skill_rows())
    yield table("TAB_GuildPvpSkill", "Profession Sequence Lv Icon Skillid u_NeedItem u_NeedAllSkill s_Name", _pvp_rows())
    yield table("TAB_GuildRedEnvelope", """s_Name CountDown Issued ItemId ItemCount Min Parameter ItemFixedId
        ItemFixedCount Value TypeId""",
                ((name, 86400, shares, DIAMOND, total, least, 2, HONOUR, total, value, kind)
                 for name, shares, total, least, value, kind in (("心意红包", 5, 500, 10, 30, 32), ("吉祥红包", 10, 1600, 20, 98, 33),
                                                                 ("鸿运红包", 15, 10500, 100, 648, 34))))
    yield table("TAB_GuildZappetReward", "Reward", ((440000 + n,) for n in range(1, 7)))
    yield table("TAB_GuildLevel", "s_Name u_HeroId Formationid u_Monster FightGround u_Drop u_RewardDrop",
                map(_chapter, CHAPTERS))
    merits = [through({fort: row[n] for fort, row in FORT_MERITS.items()}) for n in range(3)]
    yield table("TAB_GuildWarAtk", """u_WinDorpid LoseDorpid AbWinDorpid AbLoseDorpid u_WinRecord LoseRecord AbWinRecord
        AbLoseRecord FightGround""",
                (([18001] * 3, 18002, 18003, 18002, [merit(fort) for merit in merits], 2, 5, 1, 4002) for fort in range(1, 51)))
    yield table("TAB_GuildWarAdv", "Type RewardIndex Param u_Reward s_Description", _war_goals())
    yield table("TAB_GuildWarRank", "u_Rank DropId", zip(bands(1, 2, 3, 10, 20, 50, 99), range(18101, 18108)))
    yield table("TAB_GuildWarShop", "NeedExp", ((100 * exp,) for exp in (
        5, 11, 18, 26, 34, 43, 52, 62, 72, 83, 94, 106, 118, 131, 144, 158, 172, 187, 202, 218)))
    yield table("TAB_GuildWarGoods", "ItemID Num u_Price LimitType BuyLimit Discount NeedLv",
                [(item, count, (DIAMOND, price), 1, 1, 1000 if n < 2 else 3000, level)
                 for n, (item, count, price, level) in enumerate(LIFETIME_GOODS)] +
                [(item, 1, (DIAMOND, price), 2, 5, 5000, level)
                 for item, price, level in ((3033, 225, 1), (3034, 60, 2), (3035, 30, 5))])
