// Which equipment the bag's bulk sale takes, and what it brings.
#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <vector>

namespace item {
class Item;
}

namespace tarn {

struct EquipmentSale {
    /// Records of the bag, one for each kind at most, in the order of the kinds' ids.
    std::vector<uint64_t> ids;
    /// Their whole stacks at the price of their rows.
    int64_t gold = 0;
};

/// Every kind of equipment of a chosen star and a chosen quality, by its first unworn record in bag order.
EquipmentSale equipmentForSale(std::span<const ::item::Item> bag, const std::set<int>& stars,
                               const std::set<int>& qualities);

}  // namespace tarn
