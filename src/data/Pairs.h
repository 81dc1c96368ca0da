// The pairs that the list columns of many tables hold.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarn {

/// {item id, count}
struct ItemCount {
    static constexpr std::string_view kRefersTo = "TAB_Item";

    int id = 0;
    int64_t count = 0;

    friend bool operator==(const ItemCount&, const ItemCount&) = default;
};

/// {attribute id, value}; 10000 is 100 % for the attributes that are percentages.
struct AttributeValue {
    static constexpr std::string_view kRefersTo = "TAB_Attribute";

    int id = 0;
    int64_t value = 0;

    friend bool operator==(const AttributeValue&, const AttributeValue&) = default;
};

/// {min, max} of ranks, scores or levels, both ends included.
struct Band {
    int64_t min = 0;
    int64_t max = 0;

    bool contains(int64_t value) const { return min <= value && value <= max; }
};

}  // namespace tarn
