"""The qualifying arena, the champion tournaments and the leaderboards' milestones."""
from modes.rewards import ARENA_COIN, DIAMOND, GOLD, HERO_EXP, STONE, bands, gives, rank_drops, ranked
from sheet import table

RANKS = (1, 2, 3, 5, 10, 20, 50, 100, 200, 500, 1000, 99999)
CHESTS = list(zip((10, 20, 35, 50, 70, 90, 120), range(13701, 13708)))
BOARDS = [(4, "全服有玩家战力达到%s", [*range(500000, 5000001, 500000), *range(6000000, 15000001, 1000000),
                              *range(16500000, 22500001, 1500000)]),
          (3, "全服有玩家通关第%s关", [*range(20, 490, 10), 550, 600]),
          (5, "全服有玩家通关无限之塔第%s层", range(100, 1301, 25))]
LEFT_SHARES = [(91, 100), (81, 90), (71, 80), (61, 70), (52, 60), (49, 51), (40, 48), (30, 39), (20, 29), (10, 19), (0, 9)]
# Arena coins and gold by band.
PRIZES = [(6000, 240000), (5000, 200000), (4500, 180000), (4000, 160000), (3600, 140000), (3200, 120000), (3000, 120000),
          (2600, 100000), (2200, 88000), (2000, 80000), (1800, 72000), (1600, 64000)]
COLOURS = zip("747474 20cf9b 49C5ff BE69FF F69D1E FF2C5E FFDE00 7ac8ff ff91ec ffaf32".split(),
              "灰 绿 蓝 紫 橙 红 黄 天蓝 粉 杏黄".split())


def _rounds(first_score, players, knockout, finals):
    rounds = [(1, n + 1, first_score + 10 * n, players) for n in range(6)]
    rounds += [(stage, n, 1000, left) for stage, counts in ((2, knockout), (3, finals)) for n, left in enumerate(counts, 1)]
    return [(stage, n, score, (30, 90, 180), left, 60, 5001) for stage, n, score, left in rounds]


def _prizes(ends, first_drop, trophies, compensation):
    return [(band, first_drop + n, [(trophy, 1) for trophy in trophies[n:n + 1]] + [(ARENA_COIN, coins), (GOLD, gold)],
             compensation) for n, (band, (coins, gold)) in enumerate(zip(bands(*ends), PRIZES))]


def drops():
    spoils = [(GOLD, 10000), (HERO_EXP, 6000), (STONE, 10), (ARENA_COIN, 30)]
    return {501: gives((DIAMOND, 100)), **ranked(range(13501, 13513), (DIAMOND, 300), (ARENA_COIN, 600)),
            **ranked(range(13601, 13613), (DIAMOND, 1500), (ARENA_COIN, 3000)),
            **{drop: gives((ARENA_COIN, 5 * fights), (GOLD, 2000 * fights)) for fights, drop in CHESTS},
            **{13801 + n: gives(spoil) for n, spoil in enumerate(spoils)},
            **{13811 + n: gives((item, count // 2)) for n, (item, count) in enumerate(spoils)},
            **{first + n: gives((ARENA_COIN, coins), (GOLD, gold))
               for first, count in ((15001, 11), (15101, 12)) for n, (coins, gold) in enumerate(PRIZES[:count])}}


def tables():
    yield table("TAB_QualifyingReward", """u_WinReward u_LoseReward u_TimeReward u_EveryDayReward u_EndReward FightGround
        ThumbsupId""", [([(13801 + n, 100) for n in range(4)], [(13811 + n, 100) for n in range(4)], CHESTS,
                         rank_drops(RANKS, range(13501, 13513)), rank_drops(RANKS, range(13601, 13613)), 5000, 10001)])
    yield table("TAB_RankReward", "RankId Order Param Dropid s_Des",
                ((board, order, goal, 501, text) for board, text, goals in BOARDS for order, goal in enumerate(goals, 1)))
    columns = "Stage Round WinScore u_SectionTime Number Gambling FightGroundId"
    yield table("TAB_ChampionRule", columns, _rounds(50, 128, (32, 16, 8), (4, 2)))
    yield table("TAB_LadderRule", columns, _rounds(20, 256, (64, 32, 16), (8, 4, 2)))
    for name in ("TAB_ChampionGambling", "TAB_LadderGambling"):
        yield table(name, "u_LeftRatio LeftOdds RightOdds",
                    ((share, 15000 + 500 * n, 20000 - 500 * n) for n, share in enumerate(LEFT_SHARES)))
    columns = "u_Rank DropId u_Show CompenDropId"
    yield table("TAB_ChampionReward", columns,
                _prizes((1, 2, 3, 4, 8, 16, 32, 50, 80, 100, 128), 15001, [2001, 2002, 2003], 15007))
    yield table("TAB_LadderReward", columns, _prizes((1, 2, 3, 4, 8, 16, 32, 64, 100, 150, 200, 256), 15101, [2004] * 3, 15108))
    yield table("TAB_BulletColor", "s_Color s_Des", COLOURS)
    yield table("TAB_BulletSpeed", "s_Speed", zip("3 3.1 3.5 4 4.1 4.3 4.5 4.8 5 5.1".split()))
