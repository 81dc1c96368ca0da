// Player levels, VIP levels and what repeated purchases cost.
#pragma once

#include "data/Table.h"

namespace tarn {

/// Keyed by player level.
struct TAB_RoleExp {
    int id;
    int Level;
    int64_t Exp;             ///< needed for the next level; 0 at the top
    int64_t RiskValueLimit;  ///< cap of the adventure value
    int HeroLvDrop;          ///< the reward for reaching this level
};

enum class VipPrivilege {
    FreeFastBattles = 10011,
    BuyableFastBattles = 10012,
    FreeTowerAttempts = 10021,
    BuyableTowerAttempts = 10022,
    BuyableInstanceSweeps = 10032,
    FreeArenaAttacks = 10041,
    BuyableWorldBossChallenges = 10052,
    FreeChaosChallenges = 10071,
    BuyableChaosChallenges = 10072,
    CompanionEnergy = 10081,
    IdleHours = 30000,
    GuildGameSearches = 17,  ///< its level's row holds the count second
};

/// The kinds between these belong to the privilege cards.
enum class VipRowKind { Base = 0, AtLevel = 1, Extra = 6 };

/// One value of one privilege.
struct TAB_Vip {
    int id;
    VipRowKind Type;
    int param;  ///< VIP level
    VipPrivilege VIPType;
    List<int> u_Configure;
    std::string_view s_Description;  ///< with colour markup; may be empty
    bool New;
    bool ValueUp;

    int value() const { return u_Configure.front(); }
};

struct WeeklyGiftCost {
    static constexpr std::string_view kRefersTo = "TAB_Item";

    int id;
    int64_t price;
    int64_t regularPrice;
};

/// The VIP ladder; level n has the id n + 1.
struct TAB_VipPrivilege {
    int id;
    int Vip;
    int64_t VipExp;  ///< the total at which the level starts
    std::string_view s_title;
    WeeklyGiftCost u_WeekGiftsCost;
};

struct TAB_PurchaseTimes {
    int id;
    List<int> u_Price;  ///< diamonds for the first, second, ... purchase of a day
};

}  // namespace tarn
