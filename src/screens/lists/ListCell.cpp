/*
 * Fills a list with empty cells of the right size, then builds and drops their content as the list
 * scrolls. fillLazily creates the cells, which share one Source, and connects followView to the
 * scrolling. followView compares the cells near the view with those recorded last time, unloads
 * the ones left behind and reloads the others. That record lives in a LazyList attached to the
 * list, and refreshRows walks it too.
 */
#include "screens/lists/ListCell.h"

#include "screens/Wiring.h"

namespace tarn {

struct ListCell::Source {
    Owned<Widget> model;
    std::function<void(Widget&, size_t)> fill;
    std::function<void(size_t)> tap;
};

namespace {

/// What a lazily filled list holds.
struct LazyList {
    std::vector<Handle<ListCell>> built;
    Subscription scrolling;
};

// If rows 3 to 8 were recorded and 5 to 10 are wanted, rows 3 and 4 are unloaded and 9 and 10
// built; reload returns at once for the others.
void followView(ListView& list, float margin) {
    const ListView::Range near = list.visibleItems(margin);
    std::vector<Handle<ListCell>> wanted;
    for (size_t i = near.begin; i < near.end; ++i) {
        if (auto* cell = dynamic_cast<ListCell*>(&list.item(i))) wanted.emplace_back(*cell);
    }
    for (const Handle<ListCell>& cell : std::exchange(list.attachment<LazyList>().built, wanted)) {
        if (cell && std::ranges::none_of(wanted, [&](const auto& kept) { return kept.is(*cell); })) cell->unload();
    }
    for (const Handle<ListCell>& cell : wanted) guarded([&] { cell->reload(); });
}
}  // namespace

ListCell::ListCell(std::shared_ptr<const Source> source, size_t index) : m_source(std::move(source)), m_index(index) {
    setName(fmt::format("Cell_{}", index + 1));
    setAnchor({});
    setSize(m_source->model->boundingBox().size());
}

void ListCell::reload() {
    if (m_root) return;
    Widget& row = clone(*m_source->model);
    row.setVisible(true);
    row.setPosition(size().at(row.anchor()));
    addChild(row);
    m_root = row;
    m_source->fill(row, m_index);
    if (m_source->tap) addTouchEventListenerWithType(row, [this] { m_source->tap(m_index); });
}

void fillLazily(ListView& list, LazyRows rows) {
    const auto source = std::make_shared<const ListCell::Source>(
        ListCell::Source{rows.model, std::move(rows.fill), std::move(rows.tap)});
    list.removeAllItems();
    for (size_t i = 0; i < rows.count; ++i) {
        ListCell& cell = create<ListCell>(source, i);
        if (rows.size) cell.setSize(rows.size(i));
        list.addItem(cell);
    }
    // Before any row is built, so that none is built that the view does not come near.
    if (rows.fromEnd) list.scrollToItem(rows.count, ListAlign::End);

    const Size row = rows.model.boundingBox().size();
    // Rows become a length: 2 rows of a model 80 high give 160, even where rows.size gives other
    // sizes.
    const float margin = rows.margin * (list.direction() == ScrollDirection::Horizontal ? row.width : row.height);
    list.attachment<LazyList>().scrolling = list.scrolled.connect([&list, margin](ScrollEvent event) {
        if (event == ScrollEvent::Moved) followView(list, margin);
    });
    followView(list, margin);
}

void refreshRows(ListView& list) {
    // A copy, because a fill that moves the list can make followView replace the record during the
    // walk.
    for (const Handle<ListCell>& cell : std::vector(list.attachment<LazyList>().built)) {
        if (!cell) continue;
        cell->unload();
        guarded([&] { cell->reload(); });
    }
}

}  // namespace tarn
