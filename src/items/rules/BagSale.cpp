/*
 * Picks equipment for a bulk sale by walking the item table and, for each matching row, the bag.
 * The outer loop sets the order of the ids, the inner one which record stands for a kind.
 */
#include "items/rules/BagSale.h"

#include "data/tables/ItemTables.h"
#include "proto/item.pb.h"

namespace tarn {

EquipmentSale equipmentForSale(std::span<const ::item::Item> bag, const std::set<int>& stars,
                               const std::set<int>& qualities) {
    EquipmentSale sale;
    for (const TAB_Item& row : g_tabSrc<TAB_Item>()) {
        // An empty set of stars or qualities matches nothing, so the sale stays empty.
        if (row.ButtonType != ItemTab::Equipment || !stars.contains(row.Star) || !qualities.contains(row.Quality))
            continue;
        for (const ::item::Item& record : bag) {
            if (static_cast<int>(record.configid()) != row.id || record.heroid() != 0) continue;
            sale.ids.push_back(record.id());
            sale.gold += row.SellPrice * static_cast<int64_t>(record.count());
            // Stops at the first unworn record; later records of that kind stay in the bag.
            break;
        }
    }
    return sale;
}

}  // namespace tarn
