/*
 * Reads a wheel's single and multi draw from the first two entries of its table row, counted from
 * 1, and logs a row with fewer.
 */
#include "home/lucky/LuckyDraws.h"

#include "base/Log.h"

namespace tarn {

std::optional<DrawOptions> drawOptionsOf(uint32_t wheelType) {
    const auto row = g_tab<TAB_Turnbox>(static_cast<int>(wheelType));
    if (!row) return std::nullopt;
    if (row->u_ItemNum.size() < 2) {
        logWarning("wheel {} offers {} draws, not a single and a multi draw", wheelType, row->u_ItemNum.size());
        return std::nullopt;
    }
    return DrawOptions{row->u_ItemNum.nth(1), row->u_ItemNum.nth(2)};
}

}  // namespace tarn
