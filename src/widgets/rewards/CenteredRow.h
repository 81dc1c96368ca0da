// The layout of a reward list that is too short to scroll.
#pragma once

#include <functional>

#include "engine/widgets/ListView.h"

namespace tarn {

/// Lists of up to this many rewards are one row.
inline constexpr size_t kMostInCenteredRow = 3;

/// Adds an item as large as the list, with `count` clones of `model` ("Cell_1" and so on) side by side in its middle.
void addCenteredRow(ListView& list, const Widget& model, size_t count, float gap,
                    const std::function<void(Widget& cell, size_t index)>& fill);

}  // namespace tarn
