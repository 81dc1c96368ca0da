#include "activities/rules/ActivityBar.h"

namespace tarn {

std::optional<BarGroup> barGroupOf(uint32_t outside) {
    if (outside < 200) return BarGroup::Top;
    if (outside < 500) return BarGroup::Middle;
    if (outside < 700) return BarGroup::Right;
    return std::nullopt;
}

GridPlace topGridPlace(int position) {
    return {kGridColumns - position % kGridColumns, position / kGridColumns + 1};
}

}  // namespace tarn
