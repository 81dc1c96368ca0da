// Fills a list with cells that pop in one after the other. The first is built at once and the next ones one (or a few)
// a frame, in order, so that a long grid never stalls a frame; the fill ends with the list or the screen.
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
    /// Built together, before the next short wait.
    size_t cellsPerFrame = 1;
    CellEntrance entrance = CellEntrance::Pop;
    /// Runs on each cell in place of the pop.
    std::function<Action()> itemAction;
};

/// The one item of a list that is filled in stages; it holds the cells, named "Cell_1" and so on.
class StagedCells : public Node {
public:
    /// Builds the first batch.
    StagedCells(ListView& list, StagedFill fill, bool horizontal);

    size_t count() const { return m_cells.size(); }
    /// Empty until that cell has been built.
    Handle<Widget> cell(size_t index) const { return index < count() ? m_cells[index] : Handle<Widget>(); }
    /// Runs the fill function again on every cell that has been built.
    void refresh();

protected:
    void drawTree(DrawList& list, const DrawState& state) override;

private:
    /// A line is a row of a grid, or one cell of a horizontal list.
    float lineStep() const;
    Vec2 placeOf(size_t index) const;
    /// Builds the next batch, and asks for the one after it.
    void buildNext();
    void build(size_t index);
    Action entranceOf(Widget& cell) const;

    Handle<ListView> m_list;
    Owned<Widget> m_model;
    StagedFill m_fill;
    bool m_horizontal;
    Size m_cellSize;
    float m_margin;
    std::vector<Handle<Widget>> m_cells;
    size_t m_next = 0;
};

/// A grid in a vertical list, in place of what the list held.
StagedCells& g_createListViewItem(ListView& list, StagedFill fill);
/// One row in a horizontal list, in place of what the list held.
StagedCells& g_createListViewItemWidth(ListView& list, StagedFill fill);

}  // namespace tarn
