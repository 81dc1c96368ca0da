// The illusion maze: its layers, their 5 x 5 cells and the events on them.
#pragma once

#include "data/Table.h"

namespace tarn {

/// By layer.
struct TAB_LabyrinthMap {
    int id;
    List<int> u_Mould;    ///< the layout that a server picks
    List<int> u_Monster;  ///< bosses 1 to 5
    int Dropid;
};

enum class MazeEvent {
    Empty = 0,
    Quiz = 1,   ///< its parameter is a row of TAB_LabyrinthProblem
    Chest = 2,  ///< of TAB_LabyrinthTreasure
    Loot = 3,
    Buff = 4,  ///< of TAB_LabyrinthBuff
    HealPotion = 5,
    Poison = 6,
    MerchantSummon = 7,
    Key = 8,
    MysteryShop = 9,
    Divination = 10,
    Boss = 11,
};

/// One cell of a layout. The id is (layout - 1) * 25 + cell.
struct TAB_LabyrinthMould {
    int id;
    int Mould;
    int Place;  ///< 1 to 25, row by row
    MazeEvent EventType;
    int EventParam;
    bool Auto;   ///< collected without a touch
    int Effect;  ///< 0 for none
};

/// The bosses that keep a cell covered.
struct TAB_LabyrinthMonster {
    int id;
    int Place;
    List<int> u_Monster;  ///< boss numbers, 1 to 5
};

struct TAB_LabyrinthBuff {
    int id;
    AttributeValue u_Attribute;
    std::string_view s_AttrDes;  ///< has one "%s" for the value
};

struct TAB_LabyrinthProblem {
    int id;
    std::string_view s_Problem;
    std::string_view s_Answer1;
    std::string_view s_Answer2;
    std::string_view s_Answer3;
    int correct;
    int Dropid1;  ///< of a right answer
    int Dropid2;  ///< of a wrong one
};

struct TAB_LabyrinthTreasure {
    int id;
    int key;  ///< keys needed
    int Dropid;
    List<ItemCount> u_ShowItem;
};

struct DivinationOutcome {
    int percent;
    int weight;
};

struct TAB_LabyrinthDivine {
    int id;
    ItemCount u_Price;
    List<DivinationOutcome> u_Reward;
};

struct TAB_LabyrinthGoal {
    int id;
    int Number;  ///< kills needed
    int Dropid;
    std::string_view s_Name;
};

}  // namespace tarn
