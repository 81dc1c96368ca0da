// The qualifying arena, the champion tournaments, the cross-server modes and the leaderboards' milestones.
#pragma once

#include "data/Table.h"
#include "data/tables/RankDrop.h"

namespace tarn {

struct WeightedDrop {
    int drop;
    int weight;
};

struct ArenaChest {
    int challenges;
    int drop;
};

/// Has a single row.
struct TAB_QualifyingReward {
    static constexpr int kRow = 1;

    int id;
    List<WeightedDrop> u_WinReward;
    List<WeightedDrop> u_LoseReward;
    List<ArenaChest> u_TimeReward;  ///< a chest's position is its bit in the player's `rank_award_flag`
    List<RankDrop> u_EveryDayReward;
    List<RankDrop> u_EndReward;
};

/// A box that a leaderboard gives out once anyone on the server has reached `Param`.
struct TAB_RankReward {
    int id;
    int RankId;  ///< the board
    int Order;   ///< the server's `boxindex`
    int64_t Param;
    int Dropid;
    std::string_view s_Des;  ///< has one "%s" for `Param`
};

/// When the three sections of a round end, in seconds from one common moment.
struct SectionEnds {
    int preparation;
    int betting;
    int battle;
};

/// A round of the local tournament.
struct TAB_ChampionRule {
    int id;
    int Stage;  ///< 1 groups, 2 knockout, 3 finals
    int Round;
    SectionEnds u_SectionTime;
    int Number;  ///< players
};

/// A round of the cross-server tournament.
struct TAB_LadderRule {
    int id;
    int Stage;
    int Round;
    SectionEnds u_SectionTime;
    int Number;
};

struct TAB_ChampionGambling {
    int id;
    Band u_LeftRatio;  ///< the percentage of bets on the left side
    int LeftOdds;      ///< per 10000
    int RightOdds;
};

struct TAB_ChampionReward {
    int id;
    Band u_Rank;
    int DropId;
};

/// How much a board's players may be praised.
struct TAB_Thumbsup {
    static constexpr int kQualifying = 10001;
    static constexpr int kChampionCup = 10002;
    static constexpr int kCrossServerCup = 10004;

    int id;
    int Limit;   ///< praises that a player may give a day, against the count the server reports
    int TopNum;  ///< the last rank that may be praised
};

struct TAB_BulletColor {
    int id;
    std::string_view s_Color;  ///< RRGGBB
};

struct TAB_BulletSpeed {
    int id;
    std::string_view s_Speed;  ///< the seconds that a comment takes to cross
};

/// A mode of the cross-server menu.
struct TAB_SeverFight {
    int id;
    int IconShow;  ///< the number of its picture
    int OpenLv;    ///< a row of TAB_GlobleValue, whose value is the player level that it needs
    std::string_view s_Open;
    std::string_view s_Des;
    List<int> u_ItemShow;  ///< what it rewards
    std::string_view s_OpenUI;
};

/// What a band of the martial arena's ranks gives; single ranks are only the first three.
struct TAB_WarArenaRank {
    int id;
    int RankMin;
    int RankMax;
    int DropId;
};

}  // namespace tarn
