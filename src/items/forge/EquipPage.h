// The forge's first page: the equipment that a type tab makes, and composing the chosen piece from lower ones, one at a
// time, in a batch or with one key.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Handle.h"
#include "items/rules/Forge.h"

namespace tarn {

class Node;
class StagedCells;
class UIEquip;
class Widget;

class EquipPage {
public:
    EquipPage(UIEquip& host, Node& panel);

    /// The page comes into view: built the first time, as it was left afterwards.
    void show();
    /// Builds the list of the current type tab again and chooses its first piece.
    void rebuild();
    /// A one-key preview, whoever asked for it: the popup shows it, or a toast says there is nothing to compose.
    void previewCame(const ComposePreview& preview);

private:
    void chooseType(int tab);
    void buildList();
    void choose(size_t index);
    void drawCompose();
    void drawCount();
    void compose();
    void askOneKey();
    const ForgeEntry* chosen() const;

    UIEquip& m_host;
    Node& m_panel;
    int m_tab = 1;
    bool m_built = false;
    std::vector<ForgeEntry> m_entries;
    size_t m_chosen = 0;
    ComposeCount m_count;
    Handle<StagedCells> m_cells;
};

}  // namespace tarn
