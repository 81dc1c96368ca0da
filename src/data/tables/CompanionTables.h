// The support companions, their ladders and their story. A ladder's row prices the step to the next.
#pragma once

#include "data/Table.h"

namespace tarn {

struct TAB_Hearten {
    int id;
    std::string_view s_Name;
    int Skill;     ///< a skill group
    int HolySeal;  ///< the gift item
    std::string_view s_Des;
    std::string_view s_TypeDes;  ///< what she says, separated by "|"
    int EffcetId;                ///< the interface effect that is her figure
    std::string_view s_Open;     ///< how she is got
};

/// A companion's last row gives the top of all four of her lines.
struct TAB_HeartenLevel {
    int id;
    int HeartenID;
    int Lv;
    std::optional<ItemCount> u_Material;  ///< of one date; none at the top
    List<ItemCount> u_Consume;
    int MaxSkillLv;
    int MaxSealNumber;
    int MaxRefineLv;
    List<int> u_GrowUp;  ///< the least and the most experience of a date; only a server reads it
    int64_t Exp;
    List<AttributeValue> u_GrowUpAttribute;  ///< earned in proportion to the level's experience
    List<AttributeValue> u_Attribute;
};

struct TAB_HeartenRefine {
    int id;
    int HeartenID;
    int Lv;  ///< from 0
    std::optional<ItemCount> u_Material;
    List<ItemCount> u_Consume;
    std::optional<AttributeValue> u_Attribute;  ///< what reaching this level adds
};

struct TAB_HeartenSkill {
    int id;
    int GroupID;
    int Level;
    std::optional<ItemCount> u_Material;
    List<ItemCount> u_Consume;
};

/// A chapter of the story. Its id is its story group.
struct TAB_HeartenOpen {
    int id;
    std::string_view s_StoryName;
    std::string_view s_StorySummary;
    int Level;       ///< of the player
    int FirstCLear;  ///< its reward drop
    int DailyGift;
};

enum class StoryLineType { Line = 1, Choice = 2 };
enum class StoryPortrait { None = 0, Companion = 1, Player = 2, SideCharacter = 3 };

struct TAB_HeartenStory {
    int id;
    int StoryGroup;  ///< a chapter, or 0 for the story of her joining
    StoryLineType Type;
    std::string_view s_Des1;      ///< the line, or the first answer
    std::string_view s_Des2;      ///< the second answer
    std::string_view s_RoleName;  ///< "0" for narration
    StoryPortrait RoleDrawing;
    int Background;
    int AutoTime;  ///< seconds that it stays in auto-play

    std::string_view speaker() const { return s_RoleName == "0" ? std::string_view() : s_RoleName; }
};

}  // namespace tarn
