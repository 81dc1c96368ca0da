/*
 * Looks up an activity currency by its item id, the amount in the player record and the picture in
 * the item table.
 */
#include "activities/events/ExchangeCurrency.h"

#include <fmt/format.h>

#include "cache/PlayerRecord.h"
#include "data/tables/ItemTables.h"

namespace tarn {
namespace {
constexpr int kBeforeFirstCurrency = 80030;
}

int64_t ownedCurrency(int itemId) {
    // Item 80031 gives entry 1, read at index 0.
    const int entry = itemId - kBeforeFirstCurrency;
    if (entry < 1 || entry > static_cast<int>(g_player.active_money.size())) return 0;
    return g_player.active_money[static_cast<size_t>(entry - 1)];
}

std::optional<std::string> currencyPicture(int itemId) {
    const auto item = g_tab<TAB_Item>(itemId);
    if (!item || item->Icon == 0) return std::nullopt;
    return fmt::format("res/icon/Item/item_{}.png", item->Icon);
}

}  // namespace tarn
