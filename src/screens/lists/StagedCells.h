// Fills a list with cells that pop in one after the other. The cells in view exist at once; the others are built a few
// a frame, or when they are scrolled to, so that a long grid never stalls a frame.
#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/widgets/ListView.h"

namespace tarn {

enum class CellEntrance { Pop, Grow, None };

struct StagedFill {
    /// Cloned for each cell; it may be hidden.
    Widget& model;
    size_t count = 0;
    /// Indexes count from 0.
    std::function<void(Widget& cell, size_t index)> fill;
    size_t columns = 1;
    /// Between columns; by default the outer cells touch the list's edges.
    float gap = 0;
    size_t cellsPerFrame = 1;
    CellEntrance entrance = CellEntrance::Pop;
    /// Runs on each cell in place of the pop.
    std::function<Action()> itemAction;
};

/// The one item of a list that is filled in stages; it holds the cells, named "Cell_1" and so on.
class StagedCells : public Node {
public:
    StagedCells(ListView& list, StagedFill fill, bool horizontal);

    size_t count() const { return m_cells.size(); }
    /// Empty until that cell has been built.
    Handle<Widget> cell(size_t index) const { return index < count() ? m_cells[index] : Handle<Widget>(); }
    /// Runs the fill function again on every cell that has been built.
    void refresh();
    void buildVisible();

protected:
    void update(float dt) override;
    void drawTree(DrawList& list, const DrawState& state) override;

private:
    /// A line is a row of a grid, or one cell of a horizontal list.
    float lineStep() const;
    Vec2 placeOf(size_t index) const;
    void build(size_t index, float delay);
    Action entranceOf(Widget& cell) const;

    Handle<ListView> m_list;
    Owned<Widget> m_model;
    StagedFill m_fill;
    bool m_horizontal;
    Size m_cellSize;
    float m_margin;
    std::vector<Handle<Widget>> m_cells;
    std::vector<bool> m_built;
    size_t m_next = 0;
};

/// A grid in a vertical list, in place of what the list held.
StagedCells& g_createListViewItem(ListView& list, StagedFill fill);
/// One row in a horizontal list, in place of what the list held.
StagedCells& g_createListViewItemWidth(ListView& list, StagedFill fill);

}  // namespace tarn
