"""Activity pages, carnival tabs, the calendar, pop-up packs, the gold exchange and shop goods."""
from heroes.roster import HEROES
from modes.rewards import (ARENA_COIN, DIAMOND, FIVE_STAR_SHARD, FOUR_STAR_SHARD, GOLD, GUILD_MONEY, HERO_EXP, HONOUR,
                           MEDAL, RUNE_ESSENCE, STONE, TICKET)
from sheet import table


def _page(screen, activity, name, picture=1, level=10, button=5):
    return "UI" + screen, activity, name, 0, 0, 0, level, -1, 0, picture, button, 0


PAGES = [
    _page("ActivityEight", 1001, "八日登录", 1, 7, 7), _page("WelfareTitle", 1, "福利", 1, 7, 4),
    _page("ActivityTitle", 2, "活动"),
    # Each slot of its own entry screen has an icon of its own, so that the city's doors tell one from another.
    *(_page("WelfareTitle", slot, name, button=37 + slot)
      for slot, name in enumerate("特惠 庆典 限时 节日 周末 回馈 惊喜 嘉年华".split(), 3)),
    _page("WelfareTitleSign", 1003, "每日签到", 1, 7, 14), _page("ActivityParty", 1002, "七日狂欢", button=2),
    _page("ActivityTitleTrial", 6001, "极限特训", 1, 20, 15), _page("ActivityTitleRally", 1005, "英雄集结", button=12),
    _page("ActivityTitleLv", 1004, "升级有礼", button=11), _page("ActivityTitleGold", 1006, "点金达人", button=9),
    # Each picture of the exchange is a currency and a shop of its own, and its tab shows which.
    *(_page("ActivityTitleHang", 1007, "挂机寻宝", picture, button=13 if picture == 1 else 46 + picture)
      for picture in range(1, 8)),
    _page("RechargeTitle", 501, "充值", level=999, button=17), _page("ActivityBox", 1021, "神秘宝盒", button=18),
    _page("ActivityNote", 1021, "冒险笔记", 2, button=19), _page("WelfareWeek", 1025, "每周福利", button=20),
    _page("WelfareWeek", 1025, "每月限购", 2, button=21), _page("ActivityTitlePrefer", 1025, "开服特惠", 3, button=22),
    _page("ActivityTitleGif", 1025, "礼包抢购", 4, button=23), _page("ActivityTitleGrow", 1025, "成长自选", 5, button=24),
    *(_page("ActivityPoten", 1025, "召唤商店", picture, button=25) for picture in (6, 7, 8)),
    _page("ActivityTitleRisk", 1015, "遗迹迷宫", button=26), _page("ActivityTitleSpeed", 1014, "快速作战", button=27),
    _page("ActivityTitleMaze", 1016, "时空裂隙", button=28), _page("ActivityTitleExp", 1013, "派遣达人", button=29),
    _page("ActivityTitleCumRecharge", 1027, "开服累充", button=30), _page("ActivityTitleCumRecharge", 1012, "每日累充", button=31),
    _page("ActivityTitleHaoCum", 1012, "积天豪礼", 2, 150, 32), _page("ActivityFirst", 1012, "每日首充", 3, button=33),
    _page("WelfareSilverCard", 1009, "白银月卡", button=34), _page("WelfareGoldCard", 1009, "黄金月卡", 2, button=35),
    _page("WelfareOver", 100000, "超值基金", level=150, button=36), _page("ActivityCaden", 1002, "狂欢庆典", 2, button=2),
    _page("WelfareFund", 1010, "成长基金", button=37), _page("WelfareFund", 1010, "进阶基金", 2, 151, 38),
    _page("RechargeTitle", 1026, "每日礼包", level=999, button=39)]
TABS = {"福利领取": [1002], "福利礼包": [1003, 1034], "公会建设": [1004, 1005], "无限之塔": [1006],
        "幸运召唤": [1007, 1008, 1009], "竞技格斗": [1010, 4003], "符文熔炼": [1011, 1029], "派遣达人": [1012, 1030],
        "派遣刷新": [1013], "神器大师": [1014, 4005, 6001], "幻境迷宫": [1015, 1016, 1020, 1021, 1022, 1028],
        "符文重铸": [1017], "等级冲刺": [1018, 4004], "异界入侵": [1019], "超值兑换": [1023], "点金达人": [1025],
        "极限挑战": [1026, 4006], "寻宝达人": [1027], "英雄进阶": [1031, 1032, 4002], "战斗出击": [4001]}
JUMPS = {**dict(enumerate((0, 0, 0, 4, 5, 2, 6, 6, 78, 8, 10, 11, 11, 12, 13, 13, 17, 15, 14, 13, 13, 13, 0, 0, 18, 22,
                           23, 13, 10, 11, 6, 19, 77), 1001)), 1036: 13, **dict(enumerate((1, 16, 8, 1, 12, 22), 4001))}
EIGHT_DAYS = [(7, 4, 2, 2, 0), (9, 4, 2, 1, 26), *[(7, 5, 3, 1, 0)] * 4, (9, 5, 3, 1, 0), (9, 5, 3, 1, 26)]
CALENDAR = [("次元首领", 1, [2, 4, 6], 1, "周二、周四、周六 8:00-22:00", "全服合力讨伐首领，按伤害排名领奖。", 32),
            ("冠军杯", 2, [3, 6], 2, "赛季第3、6天 21:05", "格斗场的强者争夺冠军，观众可以竞猜。", 8),
            ("公会战", 1, [1, 3, 5], 7, "周一、周三、周五", "与同伴一起攻打对方公会的据点。", 53),
            ("武斗冠军杯", 1, [7], 4, "周日", "各服高手同台，决出武斗之王。", 68),
            ("跨服武斗", 1, [6, 7], 5, "周六、周日", "挑战其他服务器的对手，夺取名次。", 68)]
PACK_TITLES = {1: "远行礼包", 2: "突破礼包", 5: "启程礼包", 6: "尊享礼包", 7: "成长礼包", 8: "珍材礼包", 9: "惊喜礼包"}

# The dimension summon's gift shop sells for the essence that the summon leaves.
DIMENSION_ESSENCE = 1009
# Shop to its currency, and what a unit of that is worth in diamonds.
SHOPS = {2: (DIAMOND, 1), 3: (GUILD_MONEY, 0.2), 4: (ARENA_COIN, 0.2), 5: (MEDAL, 0.2), 6: (8021, 0.5), 7: (DIAMOND, 1),
         8: (8017, 0.2), 9: (8026, 1), 10: (8016, 0.2), 11: (8023, 0.5), 12: (HONOUR, 0.2), 13: (DIAMOND, 1),
         14: (8036, 0.2), 15: (DIAMOND, 1), 16: (DIAMOND, 1), 17: (8006, 0.5), 18: (8015, 0.2), 19: (DIMENSION_ESSENCE, 5)}
# Item, count, worth in diamonds.
WARES = [(STONE, 100, 100), (TICKET, 1, 220), (FOUR_STAR_SHARD, 30, 300), (FIVE_STAR_SHARD, 10, 500), (1002, 5, 100),
         (HERO_EXP, 100000, 60), (1007, 5, 50), (1006, 5, 50), (1013, 4, 200), (RUNE_ESSENCE, 100, 100), (1010, 2, 200),
         (1014, 2, 100)]


def _pop_ups():
    def offer(kind, parameter, recharge, icon, hours, levels, card=0, vip=0, advanced=0):
        return (kind, parameter, PACK_TITLES[icon], recharge, icon, hours, card, vip, *levels, advanced,
                int(kind in (5, 6, 8)))

    def by_level(kind, parameter, types, icon, levels):
        return [offer(kind, parameter, recharge, icon, 24, band) for recharge, band in zip(types, levels)]

    rare = (25, 26, 43, 44), 8, [(25, 40), (41, 60), (61, 80), (81, 999)]
    stones = (27, 28, 29, 30), 2, [(20, 30), (31, 40), (41, 50), (51, 60)]
    rows = [offer(0, 0, 6, 5, 0, (1, 999)), offer(0, 0, 7, 6, 0, (1, 999)), offer(9, 0, 5, 6, 24, (35, 999), 1, 1, 5),
            *by_level(5, 10171, *rare), *by_level(5, 100101, *stones), *by_level(6, 0, *rare),
            offer(7, 0, 41, 9, 24, (16, 999)), *by_level(8, 0, *stones),
            *by_level(5, HERO_EXP, (48, 49, 50, 51), 7, [(61, 70), (71, 80), (81, 90), (91, 999)])]
    rows += [offer(2, 237 + 50 * n, 21 + n % 2, 6, 24 if n % 2 else 48, (30, 999), 1 - n % 2, 1) for n in range(21)]
    for n, recharge in enumerate([10] * 3 + [11] * 3 + [12] * 3 + [14, 14, 22, 12] * 2 + [14, 14, 22, 14, 14]):
        hours = (2, 2, 6)[n % 3] if n < 9 else 24 if recharge == 22 else 6
        rows.append(offer(2, 25 + 10 * n, recharge, {10: 5, 11: 2, 12: 7, 14: 1, 22: 6}[recharge], hours, (9, 999)))
    return rows


def _goods():
    def goods(shop, slot, item, count, price, limit=(1, 1), discount=10000, top_level=201, initial=0):
        return shop, slot, item, count, count, 100, price, *limit, discount, int(discount < 8000), 0, 1, top_level, initial

    first = [(GOLD, 50000, (DIAMOND, 20)), (HERO_EXP, 20000, (GOLD, 40000)), (DIAMOND, 20, (GOLD, 100000))]
    first += [(item, count, (DIAMOND, worth)) for item, count, worth in WARES]
    first += [(item, count, (GOLD, worth * 2500)) for item, count, worth in WARES[:7]]
    rows = {id: goods(1, 1, *ware) for id, ware in enumerate(first, 1)}
    rows[4] = goods(1, 1, STONE, 1000, (DIAMOND, 500), discount=5000, initial=1)
    rows[20] = goods(1, 1, 1400105, 1, (DIAMOND, 90), top_level=58)
    for slot in range(2, 7):
        for n, (item, count, worth) in enumerate(WARES[2 * slot - 2:2 * slot], 1):
            rows[10000 + slot * 100 + n] = goods(1, slot, item, count, (DIAMOND, worth * 8 // 10), discount=8000,
                                                 initial=int(n == 1))
    for shop, (currency, unit) in SHOPS.items():
        for slot in range(1, 9):
            item, count, worth = WARES[(shop + slot) % len(WARES)]
            rows[shop * 10000 + slot * 100 + 1] = goods(shop, slot, item, count, (currency, round(worth / unit)),
                                                        (1 + slot % 3, 5), initial=1)
    shards = [hero for hero in HEROES if hero.star == 5 and hero.id != 52510]
    for slot, shard in [*enumerate((hero.shard for hero in shards), 1), (41, 1652510)]:
        rows[200000 + slot * 100 + 1] = goods(20, slot, shard, 50, (8020, 30), (0, 0), initial=1)
    return rows


def tables():
    yield table("TAB_ActivityDescribe", """s_activity Activityid s_Name Showtime Popup PopupID LvOpen PassOpen FirstOpen
        Photoid Buttonid Effectid""", PAGES)
    yield table("TAB_ActivityClassify", "s_Describe u_Type", TABS.items())
    yield table("TAB_ActivityJump", "Jumpid JumpOtherid s_Describe",
                {rule: (jump, {4001: 1, 1006: 2, 1032: 16}.get(rule, 0), "VIP可获得额外奖励" if rule == 1009 else "前往")
                 for rule, jump in JUMPS.items()})
    yield table("TAB_ActivityEightdays", "iconbg describe image icon effect s_describe",
                ((*art, "月影猫" if day <= 2 else "霜牙狼") for day, art in enumerate(EIGHT_DAYS, 1)))
    yield table("TAB_ActivitySevendays", "iconbg describe image icon s_describe",
                ((*art[:4], "月影猫") for art in EIGHT_DAYS[:7]))
    yield table("TAB_ActivityCalendar", "s_AcName TimeType u_Time Background s_AcTime s_AcDes u_Reward Jumpid",
                ((*mode, [GOLD, DIAMOND], jump) for *mode, jump in CALENDAR))
    yield table("TAB_GiftPop", """Type Parameter s_Title RechargeType Icon KeepTime PermanentCard VipLv LvMin LvMax
        Advanced ResetType""", _pop_ups())
    yield table("TAB_Gold", "u_Consume Time Profit ActivityTime",
                [((), 1, 60, 2), ((DIAMOND, 20), 1, 120, 9), ((DIAMOND, 50), 1, 300, 9)])
    yield table("TAB_Goods", """GroupID ShopPosition ItemID MinNum MaxNum Weight u_Price LimitType BuyLimit Discount Hot
        New LvMin LvMax Initial""", _goods())
