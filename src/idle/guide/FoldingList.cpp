/*
 * Keeps at most one row unfolded by remembering that row and the detail nodes under it. clear()
 * must come first with the table's full row count, since each jump divides a row's place by that
 * count; addRow() then numbers rows as they arrive.
 */
#include "idle/guide/FoldingList.h"

#include <algorithm>

#include "screens/Wiring.h"

namespace tarn {
namespace {
constexpr TextId kShowDetails{3484};
}  // namespace

void FoldingList::clear(size_t rows, bool foldsToRowAbove) {
    m_list.removeAllItems();
    m_list.scrollToStart();
    m_details.clear();
    m_unfolded = {};
    // An empty table counts as one row, so that the share is never divided by zero.
    m_rows = std::max<size_t>(rows, 1);
    m_added = 0;
    m_foldsToRowAbove = foldsToRowAbove;
}

Widget& FoldingList::addRow(const Widget& model, std::string_view button, Details details) {
    Widget& row = m_list.addClone(model);
    row.setName(fmt::format("Row_{}", m_list.itemCount()));
    row.get("Image_unfurl").setVisible(false);
    // Counts table rows only, so unfolded details don't change it as they change the list index.
    const size_t place = ++m_added;
    addTouchEventListenerWithType(row.get<Widget>(button),
                                  [this, &row, place, details = std::move(details)] { toggle(row, place, details); },
                                  {.text = kShowDetails});
    return row;
}

void FoldingList::toggle(Widget& row, size_t place, const Details& details) {
    for (Handle<Node>& shown : std::exchange(m_details, {})) shown.removeFromParent();
    const Handle<Widget> before = std::exchange(m_unfolded, {});
    if (before) before->get("Image_unfurl").setVisible(false);
    // The open row was tapped, so it only folds. With `m_foldsToRowAbove`, row 3 of 10 jumps to 20
    // percent, otherwise to 30.
    if (before.is(row)) return scrollToShareOf(static_cast<float>(m_foldsToRowAbove ? place - 1 : place));

    m_unfolded = row;
    row.get("Image_unfurl").setVisible(true);
    const size_t index = m_list.indexOf(row).value();
    float height = 0;
    for (Node* detail : details()) {
        detail->setName("Details");
        detail->setVisible(true);
        // Each node goes in at the same index, so the last one made ends up directly below the
        // row.
        m_list.insertItem(index + 1, *detail);
        m_details.emplace_back(*detail);
        height += detail->height();
    }
    scrollToShareOf(static_cast<float>(place), height / 2);
}

void FoldingList::scrollToShareOf(float place, float down) {
    m_list.scrollToPercent(100 * place / static_cast<float>(m_rows));
    m_list.scrollToOffset(m_list.offset() - Vec2{0, down});
}

}  // namespace tarn
