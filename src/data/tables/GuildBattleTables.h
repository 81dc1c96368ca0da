// The guild's boss dungeon and the guild war.
#pragma once

#include "data/Table.h"
#include "data/tables/HeroTables.h"
#include "data/tables/RankDrop.h"

namespace tarn {

struct GuildBossHero {
    static constexpr std::string_view kRefersTo = "TAB_Hero";

    int id;
    int figure;
};

struct GuildBossDrops {
    int damage;  ///< of every challenge
    int kill;
    int spare;
};

/// A chapter of the boss dungeon.
struct TAB_GuildLevel {
    int id;
    std::string_view s_Name;
    GuildBossHero u_HeroId;  ///< gives the boss its name and job badge
    int Formationid;
    List<MonsterPlace> u_Monster;  ///< the first is the boss
    GuildBossDrops u_Drop;
    List<RankDrop> u_RewardDrop;
};

/// By a fort's place in the enemy guild's list. "Ab" columns are for a fort with no star taken.
struct TAB_GuildWarAtk {
    int id;
    List<int> u_WinDorpid;  ///< by stars taken, 1 to 3
    int LoseDorpid;
    int AbWinDorpid;
    int AbLoseDorpid;
    List<int> u_WinRecord;  ///< war merit by difficulty, 1 to 3
    int LoseRecord;
    int AbWinRecord;
    int AbLoseRecord;
};

enum class GuildWarGoal { Personal = 1, Guild = 2 };

/// A war achievement; the server names it by `Type` and `RewardIndex`.
struct TAB_GuildWarAdv {
    int id;
    GuildWarGoal Type;
    int RewardIndex;
    int Param;  ///< wins needed
    List<ItemCount> u_Reward;
    std::string_view s_Description;
};

struct TAB_GuildWarRank {
    int id;
    Band u_Rank;
    int DropId;
};

/// By level of the war shop.
struct TAB_GuildWarShop {
    int id;
    int64_t NeedExp;
};

enum class GuildWarLimit { Lifetime = 1, Weekly = 2 };

struct TAB_GuildWarGoods {
    int id;
    int ItemID;
    int64_t Num;
    ItemCount u_Price;
    GuildWarLimit LimitType;
    int BuyLimit;
    int Discount;  ///< price ratio per 10000
    int NeedLv;    ///< shop level
};

}  // namespace tarn
