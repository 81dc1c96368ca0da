// The building's third tab: a hero of 10 to 13 stars goes back to 9 stars, its level capped at 205, and gets back
// materials, for conversion tokens.
#pragma once

#include <optional>
#include <vector>

#include "heroes/HeroId.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {

class Node;
class UIBackOff;

class SpaceTimePage {
public:
    SpaceTimePage(UIBackOff& host, Node& panel);

    /// Back to choosing: after a return, or when the picker gives nothing back.
    void clear();

private:
    void openPicker();
    void choose(std::optional<HeroId> hero);
    void requestPreview();
    void draw();
    void drawList();
    void confirm();

    UIBackOff& m_host;
    Node& m_panel;
    std::optional<HeroId> m_hero;
    /// The hero as it comes back, then what the server gives with it.
    std::optional<std::vector<IconSpec>> m_preview;
};

}  // namespace tarn
