// The heroes that a player can own, how each looks at each star, and the monsters that borrow their looks.
#pragma once

#include "data/Table.h"

namespace tarn {

/// Races: 1 science, 2 magic, 3 fighting, 4 god, 5 demon.
inline constexpr int kRaceCount = 5;
/// Jobs: 1 warrior, 2 mage, 3 tank, 4 support.
inline constexpr int kJobCount = 4;

/// A condition of 0 is none.
struct RuneSlot {
    int itemType;
    int level;
    int star;

    bool isOpenAt(int heroLevel, int heroStar) const { return heroLevel >= level && heroStar >= star; }
};

struct TalentSlot {
    int type;
    int star;  ///< from which it is open
};

struct TAB_Hero {
    int id;
    std::string_view s_Name;
    int HeroRace;
    int HeroType;                     ///< the job
    std::string_view s_HeroTypeInfo;  ///< skill tags, separated by ","
    std::string_view s_HeroTypeShow;  ///< the job's name
    int InitialStar;
    int StarID;           ///< its line in TAB_ElevateStar
    int BreakID;          ///< its line in TAB_BreakThrough
    int NormalAttID;      ///< a skill group
    List<int> u_SkillID;  ///< the skill group of each slot
    /// What a level adds, per 10000. Only a server computes with these and the initial attributes.
    int64_t RacialLife;
    int64_t RacialAtt;
    int64_t RacialDef;
    int64_t RacialSpeed;
    List<AttributeValue> u_InitialAttribute;
    List<int> u_Equip;  ///< the item type of each equipment slot
    List<RuneSlot> u_Rune;
    List<TalentSlot> u_Talent;
    int Voice;  ///< the interface sound "ui_" + this; 0 for none
    int Maxlv;  ///< the ceiling above the caps of star and break level
};

/// A hero at a star; see LocalData::getHeroBaseInfo.
struct TAB_StarModel {
    int id;
    int HeroId;
    int Star;
    int RoleShapesID;
    int PictureID;
    int Icon;
    int Quality;
    int Level;  ///< the star's level cap
    List<AttributeValue> u_Attribute;
    bool HandbookDisplay;
    int HandbookOrder;  ///< the encyclopedia lists larger first
};

/// Its id is never that of a hero or an item.
struct TAB_Monster {
    int id;
    std::string_view s_Name;
    int Level;
    int HeroType;
    std::optional<int> Quality;
    int InitialStar;
    int HeroRace;
    int NormalAttID;      ///< a skill id, unlike a hero's
    List<int> u_SkillID;  ///< skill ids
    int RoleShapesID;
    int Icon;
    int64_t MonsterFightValue;
    List<AttributeValue> u_InitialAttribute;

    int quality() const { return Quality.value_or(2); }
};

/// One enemy of a stage's team, in any mode.
struct MonsterPlace {
    static constexpr std::string_view kRefersTo = "TAB_Monster";

    int id;
    int position;  ///< 1 to 9
    std::optional<int> star;
};

/// A hero lent for a stage. A server reads it; the client gets the unit with the battle record.
struct TAB_Reinforcements {
    int id;
    int Heroid;
    int Lv;
    int BreakLv;
    int StarLv;
    List<int> u_SkillID;  ///< skill ids, the normal attack first
    List<AttributeValue> u_Attribute;
    int64_t Power;
};

/// By hero id.
struct TAB_Biography {
    int id;
    std::string_view s_Biography;
    std::string_view s_Describe1;  ///< sex
    std::string_view s_Describe2;  ///< weapon
    std::string_view s_Describe3;  ///< origin
    List<ItemCount> u_Reward;      ///< for reading it
};

/// A hero's nature.
struct TAB_Character {
    int id;
    std::string_view s_Name;
};

/// A bond between heroes.
struct TAB_Lot {
    int id;
    std::string_view s_Name;
    AttributeValue u_Attribute;
    List<int> u_NeedHeroID;
};

}  // namespace tarn
