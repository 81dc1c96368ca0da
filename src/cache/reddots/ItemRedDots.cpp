// The red dots of composing, in the forge and in the bag.
#include "cache/ItemCache.h"
#include "data/tables/ForgeTables.h"
#include "data/tables/ItemTables.h"

namespace tarn {
namespace {

// An item that composes into nothing has no `u_ComposeID` and never qualifies. With 30 pieces
// needed, a stack of 30 does and one of 29 does not.
bool holdsEnoughPieces(const item::Item& item) {
    const auto row = g_tab<TAB_Item>(item.configid());
    return row && row->u_ComposeID && std::cmp_greater_equal(item.count(), row->u_ComposeID->pieces);
}
}  // namespace

bool ItemCache::reddotEquipCompose(int64_t resultId) {
    const auto recipe = g_tab<TAB_EquipComp>(resultId);
    return recipe && recipe->makeable(getItemCount(recipe->NeeditemId)) > 0;
}

bool ItemCache::reddotEquipTabs(int itemType) {
    // A recipe's id is also the item id of its result, which is how the tab and type are found.
    // The bag is counted only for recipes that pass those filters.
    return std::ranges::any_of(g_tabSrc<TAB_EquipComp>(), [itemType](const TAB_EquipComp& recipe) {
        const auto result = g_tab<TAB_Item>(recipe.id);
        return result && result->ButtonType == ItemTab::Equipment && result->ItemType == itemType &&
               reddotEquipCompose(recipe.id);
    });
}

// Takes the id of an entry in the bag, not a table id as `reddotEquipCompose` does.
bool ItemCache::reddotPieceCompose(uint64_t id) {
    const item::Item* item = getItemInfo(id);
    return item && holdsEnoughPieces(*item);
}

bool ItemCache::reddotPieceMain() {
    return std::ranges::any_of(getItemAllInfo(), [](const item::Item& item) {
        const auto row = g_tab<TAB_Item>(item.configid());
        // Entries that carry a hero's id are left out, so only loose fragments light the bag's
        // dot.
        return item.heroid() == 0 && row && row->ButtonType == ItemTab::Fragments && holdsEnoughPieces(item);
    });
}

}  // namespace tarn
