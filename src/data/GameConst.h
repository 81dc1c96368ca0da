// Numbers that the client shares with the server and the tables. None of them can be renumbered.
// The kinds of battle are `FightType` (screens/routes/battlescreen.h).
#pragma once

#include <array>

#include "data/TextId.h"

namespace tarn::GameConst {

/// The lineup types of the main team and the four defence teams, and the texts that name them, position by position.
inline constexpr std::array GameLineTypeCK{1, 6, 7, 9, 11};
inline constexpr std::array GameLineTypeCKR{TextId{309}, TextId{1020}, TextId{1112}, TextId{1027}, TextId{1523}};
static_assert(GameLineTypeCK.size() == GameLineTypeCKR.size());

/// `ItemType` / 1000. See also data/rules/Items.h.
enum ItemClass { IT_MATERIAL = 1, IT_COST, IT_GIFT, IT_HERO = 5, IT_RUNE = 7, IT_CONST, IT_SKILL, IT_SWEET };

/// Values of `ItemType`. Each class counts up from its start.
enum ItemCode {
    IT_MATERIAL_START = 1000,
    IT_COST_START = 2000,

    IT_EQUIPMENT_START = 4000,
    IT_WEAPON,
    IT_ARMOR,
    IT_ORNAMENT,

    IT_HERO_ITEM = 5001,

    IT_FRAGMENT_START = 6000,
    IT_HERO_FRAGMENT,
    IT_UNIVERSAL_HERO,
    IT_EQUIPMENT_FRAGMENT,
    IT_UNIVERSAL_EQUIPMENT,
    IT_RUNE_FRAGMENT,
    IT_UNIVERSAL_RUNE,

    IT_RUNE_START = 7000,
    IT_RUNE_A,
    IT_RUNE_B,
    IT_RUNE_C,
    IT_RUNE_D,
    IT_RUNE_E,
    IT_RUNE_F,

    IT_CONST_START = 8000,
    IT_GOLD,
    IT_DIAMOND,
    IT_RISK,
    IT_PLAYER_EXP,
    IT_HERO_EXP,
    IT_CATCH_SCORE,
    IT_GUILD_MONEY,
    IT_GUILD_EXP,
    IT_ARENA_MONEY,

    IT_SKILL_START = 9000,
    IT_SKILL_A,

    IT_SWEET_START = 10000,
    IT_SWEET_CANDY,
    IT_SWEET_LOLLY,
    IT_SWEET_PUDDING,
    IT_SWEET_DOUGHNUT,
};

}  // namespace tarn::GameConst
