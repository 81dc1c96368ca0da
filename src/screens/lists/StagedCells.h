// Fills a list with cells, those in view first. The cells that show when the fill begins pop in one (or a few) a frame,
// in order; the others are built from the view outward within a share of each frame, so that a long grid never stalls
// a frame, and any cell that the list scrolls to is built before it is drawn. A frame draws only the cells in view.
// The fill ends with the list or the screen.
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
    /// Built at once and then each frame while the first view pops in, and at least as many out of view a frame,
    /// however long they take.
    size_t cellsPerFrame = 1;
    CellEntrance entrance = CellEntrance::Pop;
    /// Runs on each cell in place of the pop.
    std::function<Action()> itemAction;
    /// How many lines beyond each end of the view are built while the list rests; 0 builds them all. A list that
    /// may be very long and is mostly looked at near its top, such as a leaderboard, costs then by what shows: a
    /// line further off is built when the view comes to it.
    size_t linesAhead = 0;
};

/// The one item of a list that is filled in stages; it holds the cells, named "Cell_1" and so on.
class StagedCells : public Node {
public:
    /// The CPU time that a frame spends on cells out of view, beyond `cellsPerFrame` of them.
    static constexpr double kFrameShareSeconds = 0.004;

    /// Builds the first batch.
    StagedCells(ListView& list, StagedFill fill, bool horizontal);

    size_t count() const { return m_cells.size(); }
    /// How many cells are still to be built.
    size_t unbuilt() const { return m_unbuilt; }
    /// Empty until that cell has been built.
    Handle<Widget> cell(size_t index) const { return index < count() ? m_cells[index] : Handle<Widget>(); }
    /// Runs the fill function again on every cell that has been built.
    void refresh();

protected:
    void update(float dt) override;
    void drawTree(DrawList& list, const DrawState& state) override;

private:
    /// Lines, from `begin` up to `end`, which is excluded.
    struct Lines {
        size_t begin = 0;
        size_t end = 0;
    };

    /// A line is a row of a grid, or one cell of a horizontal list.
    float lineStep() const;
    size_t lineCount() const;
    Vec2 placeOf(size_t index) const;
    /// The lines that meet `area`, in the space of this node, and one more at each end.
    Lines linesMeeting(const Rect& area) const;
    /// Builds the cells of these lines that are not built yet.
    void buildLines(Lines lines, bool entering);
    /// Builds cells out of view, from the view outward, until the frame's share is spent.
    void buildNearest();
    void build(size_t index, bool entering);
    /// Builds the next cells of the cascade that pops in the first view.
    void popNext();
    Action entranceOf(Widget& cell) const;

    Handle<ListView> m_list;
    Owned<Widget> m_model;
    StagedFill m_fill;
    bool m_horizontal;
    Size m_cellSize;
    float m_margin;
    std::vector<Handle<Widget>> m_cells;
    size_t m_unbuilt = 0;
    /// What was last drawn; until the first drawing, the start of the list.
    Lines m_inView;
    bool m_drawn = false;
    /// Until the first view has popped in, `cellsPerFrame` a frame in their order.
    bool m_popping = true;
    size_t m_next = 0;
};

/// A grid in a vertical list, in place of what the list held. A fill of no cells only takes out what the list held.
StagedCells& g_createListViewItem(ListView& list, StagedFill fill);
/// One row in a horizontal list, in place of what the list held.
StagedCells& g_createListViewItemWidth(ListView& list, StagedFill fill);

}  // namespace tarn
