#include "data/Texts.h"

#include <charconv>

#include "data/tables/TextTables.h"

namespace tarn {
namespace {

/// Takes up to two characters off the end of `text`.
uint8_t takeChannel(std::string_view& text) {
    const std::string_view digits = text.substr(text.size() - std::min<size_t>(2, text.size()));
    text.remove_suffix(digits.size());
    uint8_t value = 0;
    const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return status == std::errc() && end == digits.data() + digits.size() ? value : 255;
}

}  // namespace

std::optional<std::string_view> findText(TextId id) {
    const auto row = g_tab<TAB_Describe>(static_cast<int>(id));
    return row ? row->s_Describe_cn : std::nullopt;
}

std::string_view g_getStrById(TextId id) {
    return findText(id).value_or(kMissingText);
}

Color g_getColor(int colorId) {
    const auto row = g_tab<TAB_Color>(colorId);
    return row ? g_convertColor(row->s_Color) : kWhite;
}

Color g_convertColor(std::string_view text) {
    const uint8_t blue = takeChannel(text);
    const uint8_t green = takeChannel(text);
    return {takeChannel(text), green, blue};
}

}  // namespace tarn
