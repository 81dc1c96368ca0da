// Everything a player can own or be given, and the bundles that it comes in.
#pragma once

#include "data/Table.h"

namespace tarn {

/// The bag tab of an item, which also picks its icon widget and its popup.
enum class ItemTab { None = 0, Equipment = 1, Props = 2, Fragments = 3, Imprints = 4, Heroes = 5, Divine = 6 };

/// One content of a gift box, offered between two player levels (both included).
struct GiftEntry {
    static constexpr std::string_view kRefersTo = "TAB_Item";

    int id;
    int64_t count;
    int minLevel;
    int maxLevel;
};

struct ComposeRule {
    static constexpr std::string_view kRefersTo = "TAB_Item";

    int target;
    int pieces;
};

struct TAB_Item {
    int id;
    std::string_view s_Name;
    std::string_view s_Describe;
    int Quality;  ///< 1 to 6
    int Star;
    int HeroRace;  ///< 0 for none
    int ItemType;  ///< see data/rules/Items.h
    ItemTab ButtonType;
    int Sequence;  ///< bag order, higher first
    int Icon;
    List<int> u_SourceID;
    int64_t SellPrice;  ///< gold a unit; 0 when it cannot be sold
    int Stack;          ///< 1 when it does not stack
    int DropID;         ///< the contents of a box; 0 for none
    List<GiftEntry> u_GiftItem;
    std::optional<ComposeRule> u_ComposeID;
    List<AttributeValue> u_AttributeID;
    List<ItemCount> u_Decompose;
    int HeroID;
    int UseID;  ///< the source that the Use button jumps to; 0 for none
    std::string_view s_TypeDesc;
    std::string_view s_UseDesc;
    int ItemEffect;  ///< not 0 when the icon glows
};

/// One possible item of a drop. Its id is `DropID` * 100 + its number within the drop.
struct TAB_Drop {
    int id;
    int DropID;
    int DropGroupID;
    int DropType;
    int DropItemID;
    int64_t MinDropNum;
    int64_t MaxDropNum;
    int Weight;  ///< per 10000
};

struct TAB_Currency {
    int id;
    std::string_view s_Kind;
    std::string_view s_Sign;
};

/// A pack of the developer panel.
struct TAB_Gm {
    int id;
    List<ItemCount> u_Item;
    std::string_view s_Des;
};

}  // namespace tarn
