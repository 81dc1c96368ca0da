// The body of a dialog that chooses one hero to give up: the heroes that a rule admits, the unlocked and the weakest
// first, on the shared picker's grid. A hero held elsewhere, or standing in any lineup, is freed through the unload
// confirmation and is then chosen at once; the confirm button hands the choice to the opener and closes the dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "heroes/pickers/HeroPicker.h"
#include "proto/hero.pb.h"

namespace tarn {

class Inbound;
class UIBase;

class OneHeroChoice {
public:
    struct Setup {
        /// Whether a hero may be offered.
        std::function<bool(const hero::Hero&)> admits;
        /// Heroes in a lineup come after the others (still before locked ones come last).
        bool lineupHeroesLast = false;
        /// The hero chosen already; 0 for none.
        uint64_t chosen = 0;
        /// Given the chosen hero on confirmation; not called without a choice.
        std::function<void(uint64_t)> onChosen;
    };

    /// Wires the dialog's "Panel_touch", "Button_choose", "ListView_hero" (cells cloned from "Panel_shards"),
    /// "Text_select_num" and, where the layout has one, "Text_empty".
    OneHeroChoice(UIBase& dialog, Setup setup);

    /// Marks afresh which heroes are held elsewhere, after a lineup or the tower has changed.
    void onMessage(const Inbound& message);

private:
    void tap(const PickerOffer& offer);
    void chooseFreed(const PickerOffer& offer);
    void drawCount();
    void choose();

    UIBase& m_dialog;
    Setup m_setup;
    uint64_t m_chosen = 0;
    std::optional<HeroPicker> m_grid;
};

}  // namespace tarn
