// The building's second tab: a hero of 10 to 13 stars becomes another kind at the same star, for 5-star heroes of
// that kind given up and conversion tokens.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "heroes/HeroId.h"
#include "heroes/pickers/HeroPicker.h"
#include "items/rules/ConversionPicks.h"

namespace tarn {

class Node;
class UIBackOff;

class ConversionPage {
public:
    ConversionPage(UIBackOff& host, Node& panel);

    /// The badges of the heroes, after some were freed from their lineups.
    void redrawMarks();

private:
    void filter(int race);
    /// The candidates again, when the heroes that would be offered have changed.
    void refreshSources();
    void buildSources();
    void tapSource(const PickerOffer& offer);
    void dropChoice();
    void openPicker();
    void takeSacrifices(const std::vector<uint64_t>& ids);
    void draw();
    void convert();

    UIBackOff& m_host;
    Node& m_panel;
    int m_filter = 0;
    std::vector<uint64_t> m_offered;
    std::optional<HeroId> m_source;
    std::vector<Sacrifice> m_sacrifices;
    /// Heroes that the unload confirmation has freed, once told so.
    std::set<uint64_t> m_freed;
    std::optional<HeroPicker> m_grid;
};

}  // namespace tarn
