// The bag, and the answer to "how many of this item does the player have?"
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "cache/Cache.h"
#include "data/Pairs.h"
#include "proto/item.pb.h"

namespace tarn {

class ItemCache final : public Cache<ItemCache> {
public:
    /// In the order they came.
    static const std::vector<item::Item>& getItemAllInfo() { return current().m_itemInfo; }
    /// Null when there is none. Found in constant time, so that a list of thousands of records draws in linear time.
    static const item::Item* getItemInfo(uint64_t id);
    static const item::Item* getItemInfoByConfigid(int64_t configId);

    /// Also counts currencies, points and heroes. An id without a row is logged and counts 0.
    static int64_t getItemCount(int64_t configId);
    static bool checkItemEnough(std::span<const ItemCount> cost);

    bool onMessage(const Inbound& message) override;

private:
    void put(const item::Item& item);
    void reindex();

    std::vector<item::Item> m_itemInfo;
    /// Where each record's id stands in `m_itemInfo`.
    std::unordered_map<uint64_t, size_t> m_places;
};

}  // namespace tarn
