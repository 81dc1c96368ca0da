// A scroll view that lines its items up, top to bottom or left to right.
#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"

namespace tarn {

/// Where items lie across a list, or where one is brought to along it. `Start` is left or top.
enum class ListAlign { Start, Center, End };

/// The items are the children of `content()`, in their order. They may differ in size, and may be resized or removed
/// at any time; hidden ones keep their room. A frame costs only as much as the items that show. Indexes count from 0.
class ListView : public ScrollView {
public:
    /// From `begin` up to `end`, which is excluded.
    struct Range {
        size_t begin = 0;
        size_t end = 0;

        bool contains(size_t index) const { return index >= begin && index < end; }
        friend bool operator==(Range, Range) = default;
    };

    using ScrollView::ScrollView;

    void addItem(Node& item) { insertItem(itemCount(), item); }
    /// An index past the end appends.
    void insertItem(size_t index, Node& item);
    /// Appends a visible clone of a template, which may itself be hidden.
    template <class T>
    T& addClone(const T& model) {
        T& item = clone(model);
        item.setVisible(true);
        addItem(item);
        return item;
    }
    /// Also returns to the start. To redraw a list in place, keep its `offset()` and scroll back there.
    void removeAllItems();

    std::span<Node* const> items() const { return content().children(); }
    size_t itemCount() const { return items().size(); }
    /// Fails when there is no such item.
    Node& item(size_t index) const;
    std::optional<size_t> indexOf(const Node& item) const;
    /// The items that reach into the view, or to within `margin` of it.
    Range visibleItems(float margin = 0);

    /// The gap between two items.
    void setItemMargin(float margin);
    float itemMargin() const { return m_margin; }
    /// Across the list; `Start` by default.
    void setItemAlign(ListAlign align);
    /// Room kept free inside the edges: before the first item, after the last, and on both sides across, for what
    /// stands out of an item, such as the glow of a chosen one. None by default.
    void setPadding(const Insets& padding);
    const Insets& padding() const { return m_padding; }
    /// Items too few to fill the list stand in its middle along it, not at its start.
    void setCentredWhenShort(bool centred);

    /// Jumps, or glides when given a time. An index past the end means the last item.
    void scrollToItem(size_t index, ListAlign where = ListAlign::Start, float seconds = 0);

protected:
    virtual void onEmptied() {}

    Node* copy() const override { return new ListView(*this); }
    Size arrangeContent() override;
    std::span<Node* const> childrenToDraw() override;

private:
    /// An item's distances from the start of the content.
    struct Extent {
        float from = 0;
        float to = 0;
    };

    float along(Size size) const { return isHorizontal() ? size.width : size.height; }
    /// The padding before the first item and after the last.
    float paddingBefore() const { return isHorizontal() ? m_padding.left : m_padding.top; }
    float paddingAfter() const { return isHorizontal() ? m_padding.right : m_padding.bottom; }

    std::vector<Extent> m_extents;
    float m_margin = 0;
    ListAlign m_align = ListAlign::Start;
    Insets m_padding;
    bool m_centredWhenShort = false;
};

}  // namespace tarn
