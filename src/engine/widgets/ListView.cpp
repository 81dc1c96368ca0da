/*
 * Lays items out in a row or column and keeps the extent of each along the scrolling axis.
 * `arrangeContent` fills these extents, and drawing and scrolling read them after calling
 * `layOut`, so that they match the current items. Setters only store a value and request a layout.
 */
#include "engine/widgets/ListView.h"

namespace tarn {
namespace {

float shareBefore(ListAlign align) {
    return static_cast<float>(align) / 2;
}

}  // namespace

void ListView::insertItem(size_t index, Node& item) {
    content().insertChild(item, index);
}

void ListView::removeAllItems() {
    content().removeAllChildren();
    mainAxis().jumpTo(0);
    onEmptied();
    requestLayout();
}

Node& ListView::item(size_t index) const {
    if (index >= itemCount()) fail("{} has no item {}; it has {}", path(), index, itemCount());
    return *items()[index];
}

std::optional<size_t> ListView::indexOf(const Node& item) const {
    const auto all = items();
    const auto found = std::ranges::find(all, &item);
    return found == all.end() ? std::nullopt : std::optional<size_t>(found - all.begin());
}

void ListView::setItemMargin(float margin) {
    m_margin = margin;
    requestLayout();
}

void ListView::setItemAlign(ListAlign align) {
    m_align = align;
    requestLayout();
}

void ListView::setPadding(const Insets& padding) {
    m_padding = padding;
    requestLayout();
}

void ListView::setCentredWhenShort(bool centred) {
    m_centredWhenShort = centred;
    requestLayout();
}

Size ListView::arrangeContent() {
    m_extents.clear();
    // Extents run from the list's start, which is the top in a column. With padding 10, margin 5
    // and items 20 and 30 long, they are 10 to 30 and 35 to 65.
    float next = paddingBefore();
    for (const Node* item : items()) {
        m_extents.push_back({next, next + along(item->size())});
        next = m_extents.back().to + m_margin;
    }
    const float end = m_extents.empty() ? paddingBefore() : m_extents.back().to;
    const float room = along(size()) - paddingBefore() - paddingAfter();
    // In a list 95 long with padding 10 at both ends, the room is 75 and those items take 55, so
    // both move on by 10.
    if (m_centredWhenShort && end - paddingBefore() < room) {
        const float before = (room - (end - paddingBefore())) / 2;
        for (Extent& extent : m_extents) extent = {extent.from + before, extent.to + before};
    }
    const float length = std::max(along(size()), end + paddingAfter());

    const float share = shareBefore(m_align);
    const Insets& pad = m_padding;
    for (size_t i = 0; i < m_extents.size(); ++i) {
        Node& item = *items()[i];
        const Vec2 corner =
            isHorizontal()
                ? Vec2{m_extents[i].from, pad.bottom + (height() - pad.top - pad.bottom - item.height()) * (1 - share)}
                : Vec2{pad.left + (width() - pad.left - pad.right - item.width()) * share, length - m_extents[i].to};
        // `corner` is the item's bottom left, while a position places its anchor. In a column y
        // points up, so the extent's far end is taken from the length.
        item.setPosition(corner + item.size().at(item.anchor()));
    }
    return isHorizontal() ? Size{length, height()} : Size{width(), length};
}

ListView::Range ListView::visibleItems(float margin) {
    layOut();
    const float from = mainAxis().offset() - margin;
    const float to = mainAxis().offset() + along(size()) + margin;
    // The binary searches rely on extents in ascending order. An item that only touches the edge
    // of the view is not counted.
    const auto begin = std::ranges::partition_point(m_extents, [=](Extent extent) { return extent.to <= from; });
    const auto end = std::partition_point(begin, m_extents.end(), [=](Extent extent) { return extent.from < to; });
    return {static_cast<size_t>(begin - m_extents.begin()), static_cast<size_t>(end - m_extents.begin())};
}

// One more item at each side, for the badges and glows that stick out of their row.
std::span<Node* const> ListView::childrenToDraw() {
    const Range visible = visibleItems();
    const size_t begin = visible.begin > 0 ? visible.begin - 1 : 0;
    // An empty list gives an empty span, since the end is capped at the item count.
    return items().subspan(begin, std::min(visible.end + 1, itemCount()) - begin);
}

void ListView::scrollToItem(size_t index, ListAlign where, float seconds) {
    layOut();
    if (m_extents.empty()) return;
    const Extent extent = m_extents[std::min(index, m_extents.size() - 1)];
    // Within the room that the padding leaves, so that an item brought to an end keeps the padding beside it.
    const float room = along(size()) - paddingBefore() - paddingAfter();
    // With padding 10 and room 75, an item from 235 to 265 gives 225 for share 0 and 180 for share
    // 1.
    const float target = extent.from - paddingBefore() - (room - (extent.to - extent.from)) * shareBefore(where);
    scrollToOffset({target, target}, seconds);
}

}  // namespace tarn
