// A list row that has content only while it is near the visible part of its list, so a long list costs a few rows.
#pragma once

#include <functional>

#include "engine/widgets/ListView.h"

namespace tarn {

struct LazyRows {
    /// Cloned for each row that is built; it may be hidden.
    Widget& model;
    size_t count = 0;
    /// Fills a fresh clone. It runs again whenever the row comes back into view. Indexes count from 0.
    std::function<void(Widget& row, size_t index)> fill;
    std::function<void(size_t index)> tap;
    /// How many rows beyond each end of the view are kept built.
    float margin = 2;
    /// Each row's size, where rows differ; the model's by default.
    std::function<Size(size_t index)> size;
    /// The view starts at the last row, as a chat does; only the rows near it are built.
    bool fromEnd = false;
};

/// Replaces the list's items by one ListCell an entry, and keeps those near the view built from then on.
void fillLazily(ListView& list, LazyRows rows);
/// Builds anew the rows that are built, after the data behind them has changed.
void refreshRows(ListView& list);

class ListCell : public Widget {
public:
    struct Source;

    ListCell(std::shared_ptr<const Source> source, size_t index);

    void reload();
    void unload() { m_root.removeFromParent(); }
    /// Empty while the row is not built.
    Handle<Widget> root() const { return m_root; }

private:
    std::shared_ptr<const Source> m_source;
    size_t m_index;
    Handle<Widget> m_root;
};

}  // namespace tarn
