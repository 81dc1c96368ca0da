// Finding and replacing the server's records in a cache's lists.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace tarn {

/// The first record whose key is `wanted`; null when there is none.
template <class Records, class Key, class Value>
auto* findRecord(Records& records, Key key, const Value& wanted) {
    const auto found = std::ranges::find_if(
        records, [&](const auto& record) { return std::cmp_equal(std::invoke(key, record), wanted); });
    return found != std::ranges::end(records) ? &*found : nullptr;
}

/// Replaces the record with the same key, or appends it; so a push that comes twice counts once.
template <class Record, class Key>
void putRecord(std::vector<Record>& records, Key key, const Record& record) {
    if (Record* held = findRecord(records, key, std::invoke(key, record))) {
        *held = record;
    } else {
        records.push_back(record);
    }
}

template <class Record, class Key, class Value>
bool removeRecords(std::vector<Record>& records, Key key, const Value& wanted) {
    return std::erase_if(records,
                         [&](const Record& record) { return std::cmp_equal(std::invoke(key, record), wanted); }) > 0;
}

template <class Repeated>
auto copyRecords(const Repeated& records) {
    return std::vector<typename Repeated::value_type>(records.begin(), records.end());
}

}  // namespace tarn
