/*
 * Derives from an item's row its icon path, its drop rows and its gift entries for a level, and
 * looks up a currency's sign.
 */
#include "data/rules/Items.h"

#include <fmt/core.h>

#include "data/rules/Drops.h"

namespace tarn {

std::string itemIconPath(const TAB_Item& item) {
    // Hero fragments leave first, since isFragment holds for them too and would send them to the
    // Item folder.
    if (item.ItemType == itemType::kHeroFragment) return fmt::format("res/icon/HeroHead/herohead_{}.png", item.Icon);
    const bool showsTarget = isFragment(item) && item.ItemType != itemType::kOwnIconFragment && item.u_ComposeID;
    return fmt::format("res/icon/Item/item_{}.png",
                       showsTarget ? g_tab<TAB_Item>(item.u_ComposeID->target)->Icon : item.Icon);
}

List<TAB_Drop> boxContents(const TAB_Item& item) {
    // A hero or a fragment lists nothing even when its row names a drop.
    if (item.DropID == 0 || item.ButtonType == ItemTab::Fragments || isHero(item)) return {};
    return dropRows(item.DropID);
}

std::vector<ItemCount> giftContents(const TAB_Item& item, int playerLevel) {
    std::vector<ItemCount> offered;
    for (const GiftEntry& entry : item.u_GiftItem) {
        // Both ends count: an entry for levels 10 to 20 is offered at 10 and at 20.
        if (entry.minLevel <= playerLevel && playerLevel <= entry.maxLevel) offered.push_back({entry.id, entry.count});
    }
    return offered;
}

std::string g_getCoinCharacterByCoin(std::string_view currencyCode) {
    const auto currency = findRow<TAB_Currency>([&](const TAB_Currency& row) { return row.s_Kind == currencyCode; });
    return std::string(currency ? currency->s_Sign : currencyCode);
}

}  // namespace tarn
