/*
 * Compares a stack's count with the pieces its item needs, for one record or across the bag, and
 * ties the bag-wide answer to the bag's red dot.
 */
#include "items/bag/BagRedDots.h"

#include <algorithm>

#include "cache/ItemCache.h"
#include "data/tables/ItemTables.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/items.h"

namespace tarn {
namespace {
bool holdsEnoughPieces(const item::Item& item) {
    const auto row = g_tab<TAB_Item>(item.configid());
    // Items that compose into nothing never qualify. With 30 pieces needed, 30 pass and 29 do not;
    // the comparison holds whatever the signedness of the two counts.
    return row && row->u_ComposeID && std::cmp_greater_equal(item.count(), row->u_ComposeID->pieces);
}
}  // namespace

bool reddotPieceCompose(uint64_t id) {
    const item::Item* item = ItemCache::getItemInfo(id);
    return item && holdsEnoughPieces(*item);
}

bool reddotPieceMain() {
    return std::ranges::any_of(ItemCache::getItemAllInfo(), [](const item::Item& item) {
        const auto row = g_tab<TAB_Item>(item.configid());
        // A hero id other than zero marks a worn item, which is left out.
        return item.heroid() == 0 && row && row->ButtonType == ItemTab::Fragments && holdsEnoughPieces(item);
    });
}

namespace {
const AnswerRedDot bag{kBagRedDot, reddotPieceMain};
}  // namespace

}  // namespace tarn
