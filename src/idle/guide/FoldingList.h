// A list in which one row at a time has its details unfolded below it.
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

    void clear();
    /// Adds a clone of `model`, whose `button` folds and unfolds it and whose "Image_unfurl" marks it as unfolded.
    Widget& addRow(const Widget& model, std::string_view button, Details details);

private:
    void toggle(Widget& row, const Details& details);

    ListView& m_list;
    Handle<Widget> m_unfolded;
    std::vector<Handle<Node>> m_details;
};

}  // namespace tarn
