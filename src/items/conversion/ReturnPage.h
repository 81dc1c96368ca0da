// The building's first tab: a hero of 7 to 9 stars goes back to 5-star copies of itself and its race's shards, for
// return tokens.
#pragma once

#include <optional>

#include "heroes/HeroId.h"

namespace tarn {

class Node;
class UIBackOff;

class ReturnPage {
public:
    ReturnPage(UIBackOff& host, Node& panel);

    /// Chooses nothing: after a return, or when the picker gives nothing back.
    void clear();

private:
    void openPicker();
    void choose(std::optional<HeroId> hero);
    void draw();
    void requestPreview();

    UIBackOff& m_host;
    Node& m_panel;
    std::optional<HeroId> m_hero;
};

}  // namespace tarn
