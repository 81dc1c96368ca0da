// The forge's second page: two to five runes of one kind go into five slots and compose into their recipe's rune, with
// the recipe's chance; beside them the smelting points rise in a gauge.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "items/rules/RuneCompose.h"

namespace tarn {

class Node;
class UIEquip;

class RunePage {
public:
    RunePage(UIEquip& host, Node& panel);

    void show();
    /// Puts these runes of the bag into the slots, in order; ids that the bag no longer holds are left out.
    void fillSlots(const std::vector<uint64_t>& runeIds);

    const std::vector<RuneChoice>& selection() const { return m_selection; }

private:
    void drawCount();
    void drawSmelting();
    void drawSlots();
    void drawRecipe();
    void autoFill();
    void compose();
    void openPicker();
    void emptySlots();

    UIEquip& m_host;
    Node& m_panel;
    std::vector<RuneChoice> m_selection;
    int m_count = kMostRunesInACompose;
    float m_gaugeRest = 0;
    bool m_shown = false;
};

}  // namespace tarn
