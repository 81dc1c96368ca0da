#include "screens/lists/StagedCells.h"

#include "engine/render/DrawList.h"

namespace tarn {
namespace {
// At the usual frame rate the next batch comes with the next frame, however short the wait.
constexpr float kStageSeconds = 0.01f;
constexpr float kFadeSeconds = 0.3f;

StagedCells& fillInStages(ListView& list, StagedFill fill, bool horizontal) {
    auto& cells = create<StagedCells>(list, std::move(fill), horizontal);
    list.removeAllItems();
    list.addItem(cells);
    list.scrollToStart();
    return cells;
}
}  // namespace

StagedCells::StagedCells(ListView& list, StagedFill fill, bool horizontal)
    : m_list(list),
      m_model(fill.model),
      m_fill(std::move(fill)),
      m_horizontal(horizontal),
      m_cellSize(m_model->boundingBox().size()),
      m_margin(list.itemMargin()),
      m_cells(m_fill.count) {
    m_fill.columns = horizontal ? 1 : std::max<size_t>(m_fill.columns, 1);
    m_fill.cellsPerFrame = std::max<size_t>(m_fill.cellsPerFrame, 1);
    const auto columns = static_cast<float>(m_fill.columns);
    if (m_fill.gap == 0) m_fill.gap = (list.width() - columns * m_cellSize.width) / std::max(columns - 1, 1.0f);

    const float length = std::ceil(static_cast<float>(count()) / columns) * lineStep() - m_margin;
    setSize(horizontal ? Size{std::max(length, list.width()), list.height()}
                       : Size{list.width(), std::max(length, list.height())});
    buildNext();
}

float StagedCells::lineStep() const {
    return std::max((m_horizontal ? m_cellSize.width : m_cellSize.height) + m_margin, 1.0f);
}

Vec2 StagedCells::placeOf(size_t index) const {
    const auto line = static_cast<float>(index / m_fill.columns), column = static_cast<float>(index % m_fill.columns);
    const Vec2 corner =
        m_horizontal ? Vec2{line * lineStep(), (height() - m_cellSize.height) / 2}
                     : Vec2{column * (m_cellSize.width + m_fill.gap), height() - line * lineStep() - m_cellSize.height};
    return corner + m_cellSize.at(m_model->anchor());
}

void StagedCells::buildNext() {
    for (size_t added = 0; m_next < count() && added < m_fill.cellsPerFrame; ++added) build(m_next++);
    if (m_next < count()) after(kStageSeconds, [this] { buildNext(); });
}

void StagedCells::build(size_t index) {
    Widget& cell = clone(*m_model);
    cell.setName(fmt::format("Cell_{}", index + 1));
    cell.setVisible(true);
    cell.setPosition(placeOf(index));
    addChild(cell);
    m_cells[index] = cell;
    guarded(m_fill.fill, cell, index);

    cell.setOpacity(0);
    cell.runAction(act::spawn(entranceOf(cell), act::fadeIn(m_horizontal ? 0 : kFadeSeconds)));
}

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
    for (size_t i = 0; i < children().size(); ++i) {
        Node& cell = *children()[i];
        if (state.transform.bounds(cell.boundingBox()).intersects(list.clip())) drawChild(cell, list, state);
    }
}

StagedCells& g_createListViewItem(ListView& list, StagedFill fill) {
    return fillInStages(list, std::move(fill), false);
}

StagedCells& g_createListViewItemWidth(ListView& list, StagedFill fill) {
    return fillInStages(list, std::move(fill), true);
}

}  // namespace tarn
