/*
 * Builds a short reward list as one list item of the list's own size, with clones of a model laid
 * out around its middle and each handed to the caller's `fill` once it is in place.
 */
#include "widgets/rewards/CenteredRow.h"

#include <fmt/core.h>

namespace tarn {

void addCenteredRow(ListView& list, const Widget& model, size_t count, float gap,
                    const std::function<void(Widget& cell, size_t index)>& fill) {
    Node& row = create<Node>();
    row.setSize(list.size());
    list.addItem(row);

    const float step = model.width() + gap;
    // The steps count one gap too many, so one is added back: three cells 100 wide with a gap of
    // 10 in a row of 500 start at (500 - 330 + 10) / 2 = 90 and end at 410, with 90 left on both
    // sides.
    Vec2 corner{(row.width() - static_cast<float>(count) * step + gap) / 2, (row.height() - model.height()) / 2};
    for (size_t index = 0; index < count; ++index, corner.x += step) {
        Widget& cell = clone(model);
        cell.setName(fmt::format("Cell_{}", index + 1));
        cell.setVisible(true);
        cell.setPosition(corner + model.size().at(model.anchor()));
        row.addChild(cell);
        fill(cell, index);
    }
}

}  // namespace tarn
