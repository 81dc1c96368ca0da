/*
 * Builds a list's cells over many frames and draws those in view. The constructor sets the full
 * length and builds the first batch; after that update continues the cascade in index order
 * through popNext or, once m_popping is off, fills in around the view through buildNearest.
 * drawTree works out the lines in view, builds what they lack when no cascade runs, and records
 * them in m_inView, which steers both paths. Each cell is made by build, which keeps m_cells and
 * m_unbuilt in step; updates stop when m_unbuilt is 0.
 */
#include "screens/lists/StagedCells.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "engine/render/DrawList.h"

namespace tarn {
namespace {
constexpr float kFadeSeconds = 0.3f;

/// Holds a fill of no cells, which is not an item of its list, for as long as the list lives.
struct EmptyFill {
    Owned<StagedCells> cells;
};

StagedCells& fillInStages(ListView& list, StagedFill fill, bool horizontal) {
    auto& cells = create<StagedCells>(list, std::move(fill), horizontal);
    list.removeAllItems();
    // Nothing to show: no holder is added and the list stays where it was scrolled.
    if (cells.count() == 0) {
        list.attachment<EmptyFill>().cells = cells;
        return cells;
    }
    list.addItem(cells);
    list.scrollToStart();
    return cells;
}
}  // namespace

// The order of the members in the class matters: m_cellSize measures m_model, and m_cells and
// m_unbuilt take their count from m_fill, so these must be initialised first.
StagedCells::StagedCells(ListView& list, StagedFill fill, bool horizontal)
    : m_list(list),
      m_model(fill.model),
      m_fill(std::move(fill)),
      m_horizontal(horizontal),
      m_cellSize(m_model->boundingBox().size()),
      m_margin(list.itemMargin()),
      m_cells(m_fill.count),
      m_unbuilt(m_fill.count) {
    // At least 1, because lineCount and placeOf divide by it.
    m_fill.columns = horizontal ? 1 : std::max<size_t>(m_fill.columns, 1);
    // At least 1, or popNext would build nothing and the cascade would never advance.
    m_fill.cellsPerFrame = std::max<size_t>(m_fill.cellsPerFrame, 1);
    const auto columns = static_cast<float>(m_fill.columns);
    // Three columns of 200 in a list 640 wide leave 40, so each of the two gaps is 20. A single
    // column divides by 1, not 0.
    if (m_fill.gap == 0) m_fill.gap = (list.width() - columns * m_cellSize.width) / std::max(columns - 1, 1.0f);

    // No margin follows the last line: 10 cells in 3 columns make 4 lines, and with cells 100 high
    // and a margin of 10 the length is 4 * 110 - 10 = 430.
    const float length = static_cast<float>(lineCount()) * lineStep() - m_margin;
    setSize(horizontal ? Size{std::max(length, list.width()), list.height()}
                       : Size{list.width(), std::max(length, list.height())});
    popNext();
    setUpdateEnabled(m_unbuilt > 0);
}

float StagedCells::lineStep() const {
    // The floor of 1 keeps the division in linesMeeting valid for a model without size.
    return std::max((m_horizontal ? m_cellSize.width : m_cellSize.height) + m_margin, 1.0f);
}

size_t StagedCells::lineCount() const {
    return (count() + m_fill.columns - 1) / m_fill.columns;
}

Vec2 StagedCells::placeOf(size_t index) const {
    const auto line = static_cast<float>(index / m_fill.columns), column = static_cast<float>(index % m_fill.columns);
    const Vec2 corner =
        m_horizontal ? Vec2{line * lineStep(), (height() - m_cellSize.height) / 2}
                     : Vec2{column * (m_cellSize.width + m_fill.gap), height() - line * lineStep() - m_cellSize.height};
    return corner + m_cellSize.at(m_model->anchor());
}

StagedCells::Lines StagedCells::linesMeeting(const Rect& area) const {
    // Line n spans [n * step, n * step + cell] across a horizontal list, and down from the top of a vertical one.
    const float step = lineStep();
    const float from = m_horizontal ? area.x - m_cellSize.width : height() - m_cellSize.height - area.top();
    const float to = m_horizontal ? area.right() : height() - area.y;
    const auto clamped = [&](float line) {
        // Clamped while still a float, since converting a negative float to size_t is undefined.
        return static_cast<size_t>(std::clamp(line, 0.f, static_cast<float>(lineCount())));
    };
    return {clamped(std::floor(from / step) - 1), clamped(std::ceil(to / step) + 1)};
}

void StagedCells::buildLines(Lines lines, bool entering) {
    const size_t end = std::min(count(), lines.end * m_fill.columns);
    for (size_t index = lines.begin * m_fill.columns; index < end; ++index) {
        if (!m_cells[index]) build(index, entering);
    }
}

void StagedCells::update(float /*dt*/) {
    if (m_popping) {
        popNext();
    } else {
        buildNearest();
    }
    if (m_unbuilt == 0) setUpdateEnabled(false);
}

void StagedCells::popNext() {
    for (size_t added = 0; m_next < count() && added < m_fill.cellsPerFrame; ++m_next) {
        // Cells already built are passed over without counting towards the batch.
        if (m_cells[m_next]) continue;
        build(m_next, true);
        ++added;
    }
    // The first view is in once the cascade has passed its last line.
    if (m_drawn && m_next >= std::min(count(), m_inView.end * m_fill.columns)) m_popping = false;
}

void StagedCells::buildNearest() {
    const double start = threadCpuSeconds();
    size_t built = 0;
    const auto spent = [&] {
        // Both must hold, so a frame still builds its minimum when a single cell uses up the time.
        return built >= m_fill.cellsPerFrame && threadCpuSeconds() - start >= kFrameShareSeconds;
    };
    const auto buildLine = [&](size_t line) {
        const size_t end = std::min(count(), (line + 1) * m_fill.columns);
        for (size_t index = line * m_fill.columns; index < end && !spent(); ++index) {
            if (m_cells[index]) continue;
            build(index, false);
            ++built;
        }
    };
    // The lines just past the view, then those just before it, a line of each in turn.
    const size_t lines = lineCount();
    // With a limit, m_unbuilt can stay above 0 while the list rests; updates then go on, ready for
    // the view to move.
    const size_t reach = m_fill.linesAhead > 0 ? m_fill.linesAhead : lines;
    for (size_t distance = 0; m_unbuilt > 0 && distance < reach && !spent(); ++distance) {
        const bool ahead = m_inView.end + distance < lines;
        const bool behind = distance < m_inView.begin;
        if (!ahead && !behind) break;
        if (ahead) buildLine(m_inView.end + distance);
        if (behind && !spent()) buildLine(m_inView.begin - 1 - distance);
    }
}

// The index must not be built yet: a second call would add a second clone and count m_unbuilt down
// once too often. The callers check m_cells first.
void StagedCells::build(size_t index, bool entering) {
    Widget& cell = clone(*m_model);
    cell.setName(fmt::format("Cell_{}", index + 1));
    cell.setVisible(true);
    cell.setPosition(placeOf(index));
    addChild(cell);
    m_cells[index] = cell;
    --m_unbuilt;
    guarded(m_fill.fill, cell, index);
    if (!entering) return;

    cell.setOpacity(0);
    cell.runAction(act::spawn(entranceOf(cell), act::fadeIn(m_horizontal ? 0 : kFadeSeconds)));
}

// None is tested first, so it wins over itemAction; the cell still gets the fade from build. The
// scale is read after the fill has run, so a scale set there is the one that Grow and Pop end on.
Action StagedCells::entranceOf(Widget& cell) const {
    const Vec2 scale = cell.scale();
    if (m_fill.entrance == CellEntrance::None) return act::delay(0);
    if (m_fill.itemAction) return m_fill.itemAction();
    if (m_fill.entrance == CellEntrance::Grow) {
        cell.setScale(scale * 0.2f);
        return act::sequence(act::scaleTo(0.15f, scale * 1.05f), act::scaleTo(0.1f, scale));
    }
    const float half = m_horizontal ? 0.1f : 0.05f;
    return act::sequence(act::scaleTo(half, scale * 1.1f), act::scaleTo(half, scale));
}

void StagedCells::refresh() {
    for (size_t index = 0; index < count(); ++index) {
        if (m_cells[index]) guarded(m_fill.fill, *m_cells[index], index);
    }
}

void StagedCells::drawTree(DrawList& list, const DrawState& state) {
    // A transform that cannot be inverted, such as a scale of 0, gives no way to map the clip into
    // this node.
    if (!state.transform.invertible()) return;
    const Lines lines = linesMeeting(state.transform.inverse().bounds(list.clip()));
    // The cells of the first view pop in one after the other; once the list has moved, a cell that scrolls into view
    // is built before it is drawn.
    if (m_drawn && (lines.begin != m_inView.begin || lines.end != m_inView.end)) m_popping = false;
    if (!m_popping) buildLines(lines, false);
    if (m_unbuilt == 0) setUpdateEnabled(false);
    // Replaced only after the comparison above, which needs the lines of the previous drawing.
    m_inView = lines;
    m_drawn = true;
    const size_t end = std::min(count(), lines.end * m_fill.columns);
    for (size_t index = lines.begin * m_fill.columns; index < end; ++index) {
        if (m_cells[index]) drawChild(*m_cells[index], list, state);
    }
}

StagedCells& g_createListViewItem(ListView& list, StagedFill fill) {
    return fillInStages(list, std::move(fill), false);
}

StagedCells& g_createListViewItemWidth(ListView& list, StagedFill fill) {
    return fillInStages(list, std::move(fill), true);
}

}  // namespace tarn
