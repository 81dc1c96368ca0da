"""Tables of activities, gifts, wheels, guilds and relics that ship for the server; the client reads none of them."""
from heroes.curves import through
from modes.enemies import ELITES
from modes.rewards import DIAMOND, GOLD, HERO_EXP, HONOUR, STONE, bands
from sheet import table

WHEEL = [(100101, 500, 2000), (3100104, 1, 3000), (64001, 1, 3000), (90003, 1, 1000), (64002, 1, 1000), (1007, 1, 5000),
         (10171, 3, 2000), (101304, 1, 2000), (3100106, 2, 10000), (64002, 2, 10000), (100101, 1000, 5000),
         (90004, 1, 5000), (10171, 10, 10000), (600205, 1, 500), (1008, 1, 5000), (101307, 2, 10000)]
PRICES = (6, 30, 68, 128, 198, 328, 648)


def _activities():
    yield table("TAB_ActivityCard", "Type CostNum GiftId",
                {**{n: (2, n, 22000 + n) for n in range(1, 8)}, 10: (3, 1, 23001), 11: (4, 1, 24001)})
    yield table("TAB_ActivityCharge", """Product Exp Giftid Diamond Limitreward Doubletimes Limittimes Type Icon s_Title
        s_Describe s_Kind ActivityGift""",
                ((n, 10 * price, 0, 10 * price, 10 * price, 1, 0, 1, n, f"{10 * price}钻石", "首次购买双倍", "CNY", 0)
                 for n, price in enumerate(PRICES, 1)))
    yield table("TAB_ActivityChargegift", "privilegeType minLv maxLv diamond gold giftid recharge keepDay icon s_title s_describe",
                ((n, 1, 200, 300 * n, 0, 1000 + n, 0, 30, n, f"{name}特权", f"30天内享有{name}特权")
                 for n, name in enumerate("作战 派遣 点金 副本 召唤 寻宝".split(), 1)))
    yield table("TAB_ActivityFinite", "ShowHero",
                {first + n: (ELITES[(first + n) % len(ELITES)].id,) for first in (58, 298, 498, 978) for n in range(3)})
    yield table("TAB_ActivityGiftPack", "Activityid Chargeid s_Name s_Describe",
                ((activity, n, f"{PRICES[n - 1]}元礼包", "5折") for activity in (5003, 5004) for n in range(1, 6)))
    yield table("TAB_ActivityGift", "giftid limittime time u_reward",
                ((1000 + n, n % 5, n % 5 * 2, [(STONE, 50 * n)]) for n in range(1, 20)))
    yield table("TAB_ActivityLimitBox", "Integral Rewardid Activityid",
                ((100 * n, 30000 + n, activity) for activity in (5008, 5010) for n in range(1, 6)))
    yield table("TAB_ActivityLimitReward", "Rankmin Rankmax Integral Rewardid Activityid",
                ((*band, 700 - 100 * n, 30007 - n, activity) for activity in (5008, 5010)
                 for n, band in enumerate(bands(1, 2, 3, 10, 20, 50, 100))))
    yield table("TAB_ActivityRank", "Activityid Rankmax Rankmin Rewardid1 Parameter Reward2",
                ((activity, last, first, second - 1 - n, threshold, second)
                 for activity, threshold, second in ((5005, 400, 30009), (5006, 50000, 31009))
                 for n, (first, last) in enumerate(bands(1, 2, 3, 5, 10, 20, 50, 100))))
    yield table("TAB_ActivityStar", "itemid Nummin Rewardid",
                ((8014, count, 30001 + n) for n, count in enumerate((25, 60, 100, 160, 200))))


def _extra_gifts():
    for line, (opens, name) in enumerate(((30, "成长"), (30, "每日"), (35, "进阶"), (80, "巅峰")), 1):
        for level in range(line != 2, 8):
            post = (1005 + line, 30, [(GOLD, 10000), (HERO_EXP, 10000)]) if level else (0, 0, [])
            yield (line, opens, level, [(GOLD, 10000), (STONE, 50), (HERO_EXP, 10000)],
                   (DIAMOND, 100 * level, 100 * (level + 1)), int(level >= 5), *post, line, line, f"{name}礼包",
                   level and 5100 + 100 * ((level > 2) + (level > 6)), [] if level else [12, 19])


def _gifts():
    yield table("TAB_Gift", "u_Reward", [([(10, 3102)],), ([(10, 3101), (50, 3102)],)])
    yield table("TAB_ExtraGift", """Type TypeLevel Level u_Gift u_Cost IsValue Post PostLevel u_PostReward TypeIcon
        TypeBanner s_TypeName Discount u_refresh""", _extra_gifts())
    yield table("TAB_GoldCoin", "Gold Weight", ((gold, 7000) for gold in range(10000, 150001, 1000)))
    yield table("TAB_GoldWeight", "Weight", dict.fromkeys(range(2, 10), (100,)))
    yield table("TAB_LuckyTurnTimes", "Type Itemid Itemnum Num VIP Point",
                ((wheel, 1013 + wheel, *spin) for wheel in (1, 2) for spin in ((1, 1, 0, 1), (9, 10, 1, 10), (9, 10, 1, 10))))
    yield table("TAB_LuckyTurnbox", "Turntable1 Reward1 Reward2",
                ((points, 63201 + n, 63206 + n) for n, points in enumerate((10, 30, 60, 100, 200))))
    yield table("TAB_LuckyTurnreward", "Place Itemid Num Weight", ((place, *cell) for place, cell in enumerate(WHEEL, 1)))
    yield table("TAB_LuckyTurntable", "Turntable1 Turntable2 Rewardtype Weight1 Weight2",
                ((n + 1, n + 9, 2, WHEEL[n][2], WHEEL[n + 8][2]) for n in range(8)))


def _guilds():
    changes = [through({0: first, 4: last})
               for first, last in zip((70, 80, 90, 100, 0, 0, 0, 0), (20, 40, 50, 60, 25, 30, 35, 40))]
    yield table("TAB_GuildRank", """s_Name Score u_Reward Add1 Add2 Add3 Add4 Sub1 Sub2 Sub3 Sub4 SubScore AddScore
        u_RewardAtk u_RewardBye Icon""",
                ((f"{tier}段", 800 + 100 * tier if tier > 1 else 0,
                  [(HONOUR, 50 + 50 * tier), (HERO_EXP, 2000 * tier), (GOLD, 10000 * tier)],
                  *(change((tier - 1) // 2) for change in changes), max(tier - 1, 25 * (tier - 2)), 1, [(HONOUR, 100)],
                  [(HONOUR, 100)], max(1, tier - 1)) for tier in range(1, 11)))
    yield table("TAB_GuildScore", "RankMin RankMax u_Reward",
                ((*band, [(HONOUR, honour)] + [(98004, boxes)] * (boxes > 0)) for band, honour, boxes in zip(
                    bands(1, 2, 3, 5, 10, 20, 30, 50, 100), (2000, 1500, 1100, 750, 520, 380, 280, 200, 140),
                    (10, 8, 6, 5, 4, 3, 2, 2, 0))))
    yield table("TAB_GuildWarCraft", "Hp PositionNum StarNum StarHp ExtHp Hp1 Hp2 Hp3 s_Name Color Animation",
                ((24 * size, 6, 3, size, 6 * size, 3 * size, 2 * size, size, "低中高"[size - 1] + "级战舰", size + 3, 0)
                 for size in (3, 2, 2, 1, 1)))
    yield table("TAB_GuildWarReward", "Dropid", [(18201,), (18202,)])


def _relics():
    kinds = [("钻石", DIAMOND, 30, 72, 5), ("金币", GOLD, 48000, 96000, 1), ("经验", HERO_EXP, 16000, 33000, 3)]
    yield table("TAB_Relic", """s_RelicName Type Quality ResourcesId BasicYield MainRelicAdd AllRelicAdd UseEndurance CityNum
        SurvivalTime StarNum Weight PicMid PicOther RobotRate u_RobotNum""",
                [("绿蓝紫橙"[n] + f"色{name}遗迹", kind, n + 2, item, through({0: least, 3: most})(n), *[2000 * (n != 2)] * 2, 3,
                  cities, 4 + n // 2, 1 + n // 2, 500 if n < 2 else 100, picture, picture + 1, 7500 * (n > 0), (cities, cities))
                 for kind, (name, item, least, most, picture) in enumerate(kinds, 1) for n, cities in enumerate((0, 3, 5, 7))] +
                [("红色王者遗迹", 5, 6, DIAMOND, 360, 2000, 2000, 3, 8, 16, 2, 0, 5, 6, 10000, (8, 8))])
    yield table("TAB_RelicLv", "u_Addition1 u_Addition2 u_Addition3",
                (((DIAMOND, 10000), *((item, 10000 + 300 * max(0, level - 20)) for item in (GOLD, HERO_EXP)))
                 for level in range(1, 142)))
    yield table("TAB_RelicSearch", "u_SearchUse",
                (((GOLD, price),) for price in (500, 1000, 1500, 2000, 2500, 3000, 4000, 5000) for _ in range(2)))


def tables():
    for group in (_activities, _gifts, _guilds, _relics):
        yield from group()
