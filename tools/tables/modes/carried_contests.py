"""Tables of arenas, medals, hunts, caves, dispatch and robots that ship for the server; the client reads none of them."""
from heroes.curves import listed, through
from heroes.growth import attribute_pairs, attributes
from heroes.roster import BY_ID, HEROES
from modes.enemies import ELITES, elite
from modes.rewards import ARENA_COIN, DIAMOND, GOLD, bands
from sheet import table

SEARCH_COLUMNS = "ScoreMin ScoreMax Weight 搜到的三名对手按积分从高到低排列"
WINDOWS = {1: (1, 2, 3, 4, 5, 9), 2: (-1, -1, 1, 3, 4, 8), 7: (-6, -5, -4, -3, -2, -1), 801: (-225, -151, -150, -76, -75, -1),
           1001: (-450, -300, -300, -191, -190, -101, -100, -10), 5001: (-2000, -1501, -1500, -1001, -1000, -501, -500, -10)}
TIERS = [(0, 10, 5, 1000), (1200, 15, 8, 1200), (1400, 18, 10, 1200), (1600, 18, 10, 1200), (1800, 20, 11, 1250),
         (2000, 20, 11, 1300), (2200, 22, 12, 1400), (2400, 24, 14, 1500), (2600, 25, 15, 1600)]
CAVE_AWARDS = [[(600206, 3), (600205, 6), (98004, 3), (GOLD, 200000)], [(600206, 1), (600205, 5), (98004, 2), (GOLD, 150000)],
               [(600205, 4), (64002, 8), (98004, 1), (GOLD, 100000)], [(600205, 3), (64002, 6), (GOLD, 50000)],
               [(600205, 2), (64002, 4), (GOLD, 30000)], [(64002, 3), (GOLD, 20000)], [(64002, 2), (GOLD, 10000)],
               [(64002, 1), (GOLD, 5000)], [(64001, 2)]]
ROBOT_LEVELS = {1: (1, 1, 1, 1, 1, 7135), 13: (25, 1, 1, 2, 1, 16585), 24: (47, 2, 1, 3, 1, 33515),
                40: (80, 3, 1, 5, 1, 60325), 46: (90, 3, 1, 6, 1, 73020), 200: (340, 16, 5, 32, 1, 1860875)}
LINEUPS = {1: (100, 1, [535051, 515071, 515081, 515091, 545061], 4, 5, 1, 300),
           1000: (100, 2, [335080, 315140, 325150, 325160, 345090], 1, 1, 3, 300)}


def _heroes(seed, count=5):
    return [elite(seed + n).id for n in range(count)]


def _windows(rank):
    step = rank // 10 + 1
    windows = WINDOWS.get(rank) or ((1 - rank, -1, 1, 3, 4, 8) if rank < 7 else
                                    (-4 * step, -3 * step - 1, -3 * step, -2 * step - 1, -2 * step, -step))
    return windows if len(windows) == 8 else (*windows, *((501, 1000) if rank <= 1000 else (1 - step, -10)))


def _tier_fights():
    for run, tier in enumerate((*range(1, 10), 9)):
        for n, band in enumerate([(0, 1099), *bands(*range(1099, 2600, 100), 99999)[1:]]):
            rise = min(10, max(0, n - 2))
            win = (40 + 5 * min(rise, 2), 40 + rise)[run] if run < 2 else max(20, 41 - 3 * run) + rise
            yield tier, band, win, (win + 2) // 4, 0, 0


def _arenas():
    yield table("TAB_Rank", "RankMax ColdTime", dict.fromkeys((3, 4, 5, 16), (100, 3600)))
    yield table("TAB_Rang", "RunType Num u_Param",
                (((1, (id - 1) % 4 + 1 if id % 4 else 0, [(10, 3, 1)] if id <= 4 else [(22, 4), (7,)]) if id <= 8
                  else (2, 0, [(id % 26 + 1, id // 26 + 1)])) for id in range(1, 68)))
    yield table("TAB_ArenaAwardEveryday", "RankMin RankMax u_Awards",
                ((*band, [(DIAMOND, 10 * diamonds), (ARENA_COIN, 100 * coins)]) for band, diamonds, coins in zip(
                    bands(1, 2, 3, 10, 20, 50, 100, *range(500, 3001, 500)), (32, 26, 20, 18, 15, 12, 10, 8, 7, 6, 5, 4, 3),
                    (30, 27, 24, 22, 20, 18, 16, 14, 12, 10, 9, 8, 6))))
    scopes = " ".join(f"Scope{n}Begin Scope{n}End" for n in ("One", "Two", "Three", "Four"))
    yield table("TAB_ArenaRandom", "RankMin RankMax " + scopes, ((*band, *_windows(band[0])) for band in bands(
        *range(1, 7), 10, 20, 50, 75, 100, 150, 200, 300, 400, 500, 600, 800, 1000, 1500, 2000, 3000, 5000, 99999)))
    yield table("TAB_ArenaRankRiseAward", "RankMin RankMax f_Diamond u_WinAwards u_LoseAwards",
                ((*band, diamonds, *[[(GOLD, 5000), (ARENA_COIN, 30)]] * 2) for band, diamonds in zip(
                    bands(1, 2, 3, 10, 50, 100, 300, 1000, 2000, 5000, 99999), (300, 200, 100, 50, 20, 10, 2, .5, .3, .02, .005))))
    yield table("TAB_PvpRank", "s_Name Score RewardEveryday RewardEnd RewardTap WinHonour LoseHonour ReScore Icon ShowPic",
                ((f"{tier}段", score, 600000 + tier, 610000 + tier, 101010, *rest, 10 - tier, 10 - tier)
                 for tier, (score, *rest) in enumerate(TIERS, 1)))
    yield table("TAB_PvpFight", "RankAtk u_RankDef winscore lostscore rivalwinscore rivallostscore", _tier_fights())
    yield table("TAB_PvpScore", "RankMin RankMax Reward",
                ((*band, 630001 + n) for n, band in enumerate(bands(1, 2, 3, 6, 10, 20, 30, 50, 100))))
    yield table("TAB_PvpScorenet", "RankMinnet RankMaxnet Rewardnet",
                ((*band, 640001 + n) for n, band in enumerate(bands(1, 2, 3, 20, 100))))
    yield table("TAB_PvpSearch", SEARCH_COLUMNS, ((-width, width, max(100, 4000 - 1000 * n)) for n, width in enumerate(
        (50, *range(100, 801, 100), *range(1000, 5001, 1000), 10000))))
    scores = [(0, 1200), *((low, low + 199) for low in range(1200, 2800, 200)), (2800, 99999)]
    yield table("TAB_QualifyingFight", "u_RankAtk u_RankDef winscore lostscore",
                ((own, other, base + n, n and (base + n + 1) // 2)
                 for own, base in zip(scores, (25, 23, 20, 17, 14, 11, 8, 6, 4, 2)) for n, other in enumerate(scores)))
    yield table("TAB_QualifyingSearch", SEARCH_COLUMNS,
                [(1, 10, 5000), (-30, 1, 3000), (11, 30, 2000), (-80, -31, 1200), (31, 80, 800), (-200, -81, 480),
                 (81, 200, 320), (-1000, -201, 192), (201, 1000, 128), (-9999, 9999, 1)])
    yield table("TAB_ChampionLocal", "u_WinPoint", [([],)] * 6)
    yield table("TAB_ChampionRankPoint", "u_RankPoint", [([],)] * 128)
    famous = list(zip(bands(1, 2, 3, 10, 20, 50, 150), (3, 3, 3, 2, 2, 1, 0)))
    yield table("TAB_FamousFight", "Type RankMin RankMax RankReward RankHide",
                {id: (3 if id <= 6 else 4, *band, 650001 + n, hide) for n, (id, (band, hide))
                 in enumerate(zip((*range(1, 7), *range(13, 18), 19, 20), famous[:6] + famous))})


def _medal_task(medal, place):
    last = place == 5
    return (medal, medal, f"{medal}阶勋章", through({1: 1, 2: 1, 3: 2, 16: 6})(medal), place, 1, f"任务{place}",
            "完成前四项任务" if last else f"完成{medal * 5}次历练", 10012 if last else 10000 + place, 1 if last else medal * 5,
            range(5 * medal - 4, 5 * medal) if last else [], 1, 53105 + 10 * medal if last else 53111, "勋章特权", medal,
            listed(3, 4, 5, then={16: 10})(medal), f"#C(#F69D1E){elite(medal).name}")


def _caves():
    yield table("TAB_Medal", """Medal Index s_NameDesc Photoid Mission_place Open s_Name s_Description Type Progress
        u_Condition Jump_id Dropid s_VipDesc Vipid PlayModel s_ModelName""",
                (_medal_task(medal, place) for medal in range(1, 17) for place in range(1, 6)))
    yield table("TAB_MedalChallenge", "MedalId u_Monster FightGround FightRound ShowMonster ShowLv FightValueRecommend s_Name",
                ((5 * id, [(36000 + id + n, n) for n in range({1: 6, 2: 6, 3: 5}.get(id, 2))], 1001, 15, elite(id).shape, 10 * id,
                  through({1: 28840, 6: 328821, 7: 13000, 12: 15500})(id), f"{id}阶勋章挑战") for id in range(1, 13)))
    common = [32051, 11051, 11009, *(hero.id for hero in HEROES[:24])]
    rare = {n: 42059 if n == 52 else elite(n).id for n in range(1, 53)}
    yield table("TAB_HuntMain", """HuntType ThemeID u_OtherID u_CostItem BaseNum BaseOdds AddOdds u_HuntBallCost
        u_MasterBallCost u_DropShow s_Describe""",
                ((kind, elite(id).id, common if kind == 1 else list(rare), (1010 + kind, 1), 27, 2000, 2000, (1009, 1), (1010, 1),
                  common[3:27 - 4 * kind], f"寻找{elite(id).name}的踪迹") for id, kind in enumerate([1] * 5 + [2] * 8, 1)))
    yield table("TAB_HuntEvent", "HuntType EventType DropID Weight",
                [(1, 1, 0, 1500), (1, 2, 3001, 6500), (1, 2, 3002, 2000), (2, 1, 0, 1250), (2, 2, 3101, 6750), (2, 2, 3102, 2000)])
    yield table("TAB_HuntMenagor", """MenagorID Weight Image CatchOdds CatchNumMin CatchNumMax CatchOddsAdd ThreatMin
        ThreatMax InitialOdds AddOdds ItemID""",
                {id: (id, 385, id, 1000, 1, 1, 2000, 4, 4, 0, 5000, id) for id in common} |
                {n: (id, 145, id, 1500, 1, 1, 1000, 6, 6, 0, 3000, id) for n, id in rare.items()})
    depth = through({3: 10, 26: 100, 27: 100, 45: 1000, 48: 1600, 51: 2800, 54: 5000, 55: 999999})
    yield table("TAB_BackcaveFight", "u_Layer NextLayer FightGround FightRound WinDropid",
                ((*(((0, 5 * (floor // 3 + 1)), 7) if floor < 12 and floor % 3 else ((-depth(floor), -1), 5 if floor < 28 else 3)),
                  1106, 20, 110001) for floor in range(1, 56)))
    yield table("TAB_BackcaveDrop", "DropRate Dropid", [(5000, 90001)])
    yield table("TAB_BackcaveAward", "RankMin RankMax u_BackcaveAwards",
                ((*band, awards) for band, awards in zip(bands(1, 2, 3, 10, 20, 50, 100, 500, 3000), CAVE_AWARDS)))
    yield table("TAB_Crisis", """s_TypeName Type Difficulty u_Monster FightValueRecommend FirstDrop ResDrop FightGround
        FightRound ShowMonster ShowIcon u_Attribute u_Skillid u_ShowDrop NeedLv u_FirstDropShow""",
                {10072 + 27 * place + level: _crisis(place, level) for place, level in [*((1, n) for n in range(1, 8)), (6, 27)]})


def _crisis(place, level):
    last = place == 6
    shown = (2, 7, 14) if last else (1, 16, 17)
    return (f"{place}号位 难度{level}", place, level,
            [(9001001 + 100000 * place + 10 * level + n, n) for n in range(6) if not (last and n == 2)],
            329152420 if last else 144148 * level, 710000 + 10 * level + place, 700000 + 10 * level + place, 1112, 20,
            51098 if last else 32030, 74000 + place, shown, [4000000 + 100 * id + n for id in shown for n in (1, 2)],
            [(3664, 11), (1021, 85), (113600, 1)] if last else [(3614, 3), (1021, 20), (113100, 1)], 80 if last else 35,
            [(113102, 1) if level == 1 else (DIAMOND, 50)])


def _dispatch():
    draw = [(0, 400), (1, 840), (2, 560), (3, 150), (4, 40)]
    yield table("TAB_AdventureType", "u_RandType", zip([draw, draw, draw + [(5, 10)], *([(kind, 10000)] for kind in (3, 4, 6))]))
    results = {1: (0, 0, 1), 2: (0, 1, 2), 3: (1, 2, 3), 4: (1, 2, 4), 5: (1, 3, 5)}
    levels = bands(35, 50, 60, 69, 141)
    rolls = [(star, band, [[2 + n]] * star) for star in results for n, band in enumerate(levels)]
    rolls += [(star, levels[0], [[max(2, star)]] * star) for star in (1, 2, 3, 1, 2)]
    rolls[10] = 3, levels[0], [[4], [3, 4], [2, 3]]
    yield table("TAB_AdventureStar", "Star u_Level u_Demand u_Result", ((*roll, results[roll[0]]) for roll in rolls))
    yield table("TAB_AdventureStarDrop", "Star u_Dropid",
                ((10 * n, [(*band, 66150 + n) for band in bands(44, 59, 141)]) for n in (1, 2, 3)))
    yield table("TAB_AdventureGuide", "Position AdventureId Starid u_Type",
                [(1, 23, 28, [12, 5, 5]), (2, 1, 26, [12]), (3, 25, 28, [12, 3, 2]), (4, 27, 28, [1, 12, 16]), (5, 2, 29, [12])])


def _robot_hero(key):
    id, step = divmod(key, 10)
    level = 65 + 20 * step
    return (id, level, 4 + step, 5, [id * 100 + 10 * slot + 1 for slot in range(5)],
            attribute_pairs(attributes(BY_ID.get(id, ELITES[0]), level, 5)), (10497, 14115)[step])


def _robots():
    # A server takes the passwords from its own settings: whatever ships with the client is public.
    yield table("TAB_RobotAccount", "s_Account s_Password", ((f"bot{n}", "") for n in range(1, 3001)))
    yield table("TAB_RobotHeroTemp", "Heroid HeroLv BreakLv StarLv u_SkillId u_Att Power",
                {key: _robot_hero(key) for key in (115130, 115131, *LINEUPS[1][2], *LINEUPS[1000][2])})
    yield table("TAB_RobotTemp", "RoleLv RoleId u_HeroId FormationId ArtifactId ArtifactSkillLv ArtifactAtk", LINEUPS)
    ladders = [through({level: row[n] for level, row in ROBOT_LEVELS.items()}) for n in range(6)]
    yield table("TAB_RobotLv", "HeroLv ArtifactLv ArtifactSkill ArtifactRefine ArtifactSeal FightStandard",
                ((2 * level - 1 if level < 40 else ladders[0](level), *(ladder(level) for ladder in ladders[1:]))
                 for level in range(1, 201)))
    yield table("TAB_RobotMonster", "s_Name Lv ConfigID BattlePower u_MonsterID FightGround FightRound",
                [("格斗场向导", 15, 1, 6524, range(31011, 31015), 1004, 20)])
    yield table("TAB_RobotPlayer", "HeroLv ArtifactLv ArtifactSkill ArtifactSeal ArtifactRefine",
                ((20 + 10 * n, n + n % 2, (n + 3) // 4, n, 2 * n) for n in range(1, 16)))
    yield table("TAB_RobotTemplate", """RoleLv RoleId u_Heroid HeroLv BreakLv StarLv u_Equipid u_Runeid u_Talentid Formation
        ArtifactId ArtifactLv ArtifactSkill ArtifactRefine ArtifactSeal""",
                ((100, 1 + (n > 6), _heroes(0), 150, 1, 2, range(1400105, 1400406, 100), [(1401103, 1)] * ((n - 1) // 4),
                  [[1, 2, 3], [4, 5, 6]] * (n > 6), max(1, 5 - (n + 1) // 2), 6 - (n + 1) // 2, n + n % 2, (n + 3) // 4, n, 2 * n)
                 for n in range(1, 10)))
    yield table("TAB_RobotType", "Formation u_HeroStoreid Artifact StartLv RobotLv RankPoint BornWeight",
                ((max(1, 4 - n // 2), [[12101, 11202], [13303, 14406], [11407, 12408], [14511, 12516], [31512]], 5 - n // 2,
                  30 - n, 20 + 10 * n, 1450 - 50 * n, 100 + 200 * n) for n in range(10)))
    yield table("TAB_Robot", "Formation u_Heroid ArtifactId StartLv RobotLv RankPoint BornWeight",
                (((1, 2, 4, 5)[n % 4], _heroes(5 * band + n, min(5, 10 - band)), 5 - n * (band > 1), level, -5 - 2 * band,
                  1400 - 50 * band, weight) for band, (level, weight)
                 in enumerate(zip((29, 25, 21, 17, 13, 10, 7, 5, 3), (10, 8, 6, 5, 6, 7, 6, 6, 6))) for n in range(5)))
    yield table("TAB_Inheritance", "u_Open",
                [([],), *(((1022, min(slot + 1, 9) if slot < 13 else 6 + (slot - 1) // 6 * 2),) for slot in range(2, 43))])


def tables():
    for group in (_arenas, _caves, _dispatch, _robots):
        yield from group()
