// What kind of thing an item is, and what follows from its row.
#pragma once

#include <string>
#include <vector>

#include "data/tables/ItemTables.h"

namespace tarn {

/// Ids of TAB_Item that rules and screens name.
namespace itemId {

inline constexpr int kGold = 8001;
inline constexpr int kDiamond = 8002;
inline constexpr int kRiskValue = 8003;
inline constexpr int kPlayerExp = 8004;
inline constexpr int kHeroExp = 8005;

}  // namespace itemId

/// The values of `ItemType` that mean something by themselves.
namespace itemType {

inline constexpr int kStarUpCard = 1023;
inline constexpr int kBox = 3001;
inline constexpr int kChoiceBox = 3002;
inline constexpr int kFrameToken = 4051;
inline constexpr int kHero = 5001;
inline constexpr int kHeroFragment = 6001;
inline constexpr int kOwnIconFragment = 6009;
inline constexpr int kSkillBook = 9001;
inline constexpr int kHidden = 10000;

}  // namespace itemType

inline bool isGiftBox(const TAB_Item& item) {
    return item.ItemType / 1000 == 3;
}
inline bool isEquipment(const TAB_Item& item) {
    return item.ItemType >= 4001 && item.ItemType <= 4004;
}
inline bool isHero(const TAB_Item& item) {
    return item.ItemType == itemType::kHero;
}
inline bool isFragment(const TAB_Item& item) {
    return item.ItemType >= 6001 && item.ItemType <= 6009;
}
inline bool isRune(const TAB_Item& item) {
    return item.ItemType >= 7001 && item.ItemType <= 7006;
}
/// Its amount is a field of the player or the guild, never a record of the bag.
inline bool isCounter(const TAB_Item& item) {
    return item.ItemType / 1000 == 8;
}

/// 1 to 4, for equipment.
inline int equipmentSlot(const TAB_Item& item) {
    return item.ItemType - 4000;
}

/// A hero's fragment shows the hero's head, and most other fragments the item that they compose into. Heroes
/// themselves are drawn from TAB_Hero.
std::string itemIconPath(const TAB_Item& item);

/// The rows of the drop that the item's popup lists; none for fragments and heroes.
List<TAB_Drop> boxContents(const TAB_Item& item);
/// What a gift box offers to a player of that level.
std::vector<ItemCount> giftContents(const TAB_Item& item, int playerLevel);

/// The sign before a store price; the code itself when the table does not know it.
std::string g_getCoinCharacterByCoin(std::string_view currencyCode);

}  // namespace tarn
