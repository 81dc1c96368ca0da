// The draws that a wheel offers, as its row of TAB_Turnbox names them: the turntable and its result screen share them.
#pragma once

#include <cstdint>
#include <optional>

#include "data/tables/ShopTables.h"

namespace tarn {

struct DrawOptions {
    /// Its ticket is the wheel's ticket.
    TurnboxDraw single;
    TurnboxDraw multi;
};

/// None for a wheel that the table does not know, or whose row lacks either draw.
std::optional<DrawOptions> drawOptionsOf(uint32_t wheelType);

}  // namespace tarn
