// What the player owns, by tab: equipment, items, fragments, runes and the two tabs that open with levels.
#pragma once

#include <vector>

#include "items/rules/BagOrder.h"
#include "screens/Screen.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/items.h"

namespace tarn {

class UIBag final : public Screen<route::UIBag> {
public:
    /// The cell of the item that the current step of the tutorial names; empty while that cell is still to be built.
    Handle<Widget> getItemNode() const;
    /// The entries of the tab shown, in the order shown.
    const std::vector<BagEntry>& typeData() const { return m_typeData; }

private:
    void onInit() override;
    void onMessage(const Inbound& message) override;

    void layOutTabs();
    void select(int tab);
    void drawTabs();
    void drawList();
    void drawCell(Widget& cell, size_t index);
    void drawShardCell(Widget& cell, const BagEntry& entry);
    void open(const BagEntry& entry) const;
    void sell();

    int m_tab = 1;
    bool m_drawn = false;
    std::vector<int> m_tabs;
    std::vector<BagEntry> m_typeData;
    Handle<StagedCells> m_cells;
};

}  // namespace tarn
