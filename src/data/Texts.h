// The client's texts and colours, by id.
#pragma once

#include <optional>
#include <string_view>

#include "base/ColorText.h"
#include "data/TextId.h"

namespace tarn {

inline constexpr std::string_view kMissingText = "???";

/// The text with its "%s" markers as written; kMissingText when there is none.
std::string_view g_getStrById(TextId id);
std::optional<std::string_view> findText(TextId id);

/// The colour of a row of TAB_Color; white when there is none.
Color g_getColor(int colorId);

/// Names of items, equipment and runes take the colour after their quality; heroes and skills their quality itself.
constexpr int itemColorId(int quality) {
    return quality + 1;
}

}  // namespace tarn
