/*
 * Looks up texts and colours by id and puts a visible default in place of a missing one.
 */
#include "data/Texts.h"

#include "data/tables/TextTables.h"

namespace tarn {

std::optional<std::string_view> findText(TextId id) {
    const auto row = g_tab<TAB_Describe>(static_cast<int>(id));
    // Empty for a missing row and also for a row without a text.
    return row ? row->s_Describe_cn : std::nullopt;
}

std::string_view g_getStrById(TextId id) {
    return findText(id).value_or(kMissingText);
}

Color g_getColor(int colorId) {
    const auto row = g_tab<TAB_Color>(colorId);
    return row ? g_convertColor(row->s_Color) : kWhite;
}

}  // namespace tarn
