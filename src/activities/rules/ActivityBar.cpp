#include "activities/rules/ActivityBar.h"

namespace tarn {
namespace {
constexpr int kColumns = 5;
}  // namespace

std::optional<BarGroup> barGroupOf(uint32_t outside) {
    if (outside < 200) return BarGroup::Top;
    if (outside < 500) return BarGroup::Middle;
    if (outside < 700) return BarGroup::Right;
    return std::nullopt;
}

GridPlace topGridPlace(int position) {
    return {kColumns - position % kColumns, position / kColumns + 1};
}

}  // namespace tarn
