// The grid of a picker of heroes, and of the cards that stand in for them: a cell an offer, with its chosen mark, its
// badge and, where the cell has one, its in-lineup tag. A tap on a locked hero only says so; one on a hero held
// elsewhere opens the unload confirmation, which frees it; any other tap goes to the picker, whose own rule chooses
// or gives back.
//     m_grid.emplace(widget<ListView>("ListView_hero"), offers, HeroPicker::Options{.model = widget("Panel_shards"),
//     …});
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "heroes/rules/StarUpPicks.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {

class ItemIcon;
class ListView;
class StagedCells;
class Widget;

struct PickerOffer {
    PickCandidate candidate;
    IconSpec icon;
    std::string name;
};

class HeroPicker {
public:
    struct Options {
        /// A cell: "Panel_heroitem" takes the icon and the tap, "Text_heroname" the name.
        Widget& model;
        std::function<bool(const StarUpPick&)> isChosen;
        std::function<void(const PickerOffer&)> onTap;
        /// Freeing a held hero also hands its tap on, as when a hero is chosen to be raised; otherwise the player
        /// taps again once it is free.
        bool tapsOnceFreed = false;
        /// Given, it is called in place of `onTap` once the confirmation has freed a held hero.
        std::function<void(const PickerOffer&)> onFreed;
        /// The lock and held badge ("Image_lock_0" of the icon).
        bool showsBadges = true;
        /// A hero in any saved lineup counts as held, not only one in a protected lineup or the tower: it is badged
        /// and goes through the unload confirmation, for pickers of a hero that is given up for good.
        bool anyLineupHolds = false;
        /// A held hero asks the confirmation on every tap, its chosen one too; otherwise giving back needs none.
        bool confirmsEveryTap = false;
        /// One more cell after the offers, showing the cell's empty frame ("Panel_add" or "Image_addbg") and no name;
        /// it takes no tap but on its "Button_add", where the cell has one.
        bool endsWithAddCell = false;
        std::function<void()> onAdd;
        size_t columns = 5;
        /// Lines built beyond each end of the view; 0 builds them all. A picker of card units may offer thousands.
        size_t linesAhead = 0;
    };

    HeroPicker(ListView& list, std::vector<PickerOffer> offers, Options options);

    /// The marks and badges again, after the choice changed or heroes were freed.
    void redraw();
    const std::vector<PickerOffer>& offers() const { return m_offers; }

private:
    void fill(Widget& cell, size_t index);
    void tap(size_t index);
    bool isHeld(const StarUpPick& pick) const;

    std::vector<PickerOffer> m_offers;
    Options m_options;
    std::vector<Handle<ItemIcon>> m_icons;
    /// The cells' "Image_line", in the cells that have one.
    std::vector<Handle<Widget>> m_lineupTags;
    Handle<StagedCells> m_cells;
};

/// A hero's lock and whether it is held elsewhere are read afresh each time: both change while a picker is open.
bool isLockedHero(const StarUpPick& pick);
bool isHeldHero(const StarUpPick& pick);

}  // namespace tarn
