// A list in which one row at a time has its details unfolded below it. After a row unfolds the list jumps to the
// row's share of its scroll range, row i of n at i / n of it, and moves its content down by half the details' height;
// after a row folds it jumps to that share again, or, where `foldsToRowAbove`, to the share of the row above.
#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/ListView.h"

namespace tarn {

class FoldingList {
public:
    /// Makes the nodes that go below the row.
    using Details = std::function<std::vector<Node*>()>;

    explicit FoldingList(ListView& list) : m_list(list) {}

    /// Empties the list for the `rows` rows of a table, added next; `foldsToRowAbove` is how they fold.
    void clear(size_t rows, bool foldsToRowAbove = false);
    /// Adds a clone of `model`, whose `button` folds and unfolds it and whose "Image_unfurl" marks it as unfolded.
    Widget& addRow(const Widget& model, std::string_view button, Details details);

private:
    void toggle(Widget& row, size_t place, const Details& details);
    void scrollToShareOf(float place, float down = 0);

    ListView& m_list;
    size_t m_rows = 1;
    size_t m_added = 0;
    bool m_foldsToRowAbove = false;
    Handle<Widget> m_unfolded;
    std::vector<Handle<Node>> m_details;
};

}  // namespace tarn
