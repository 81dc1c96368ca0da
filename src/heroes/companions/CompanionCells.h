// What the companion screens share: attribute cells in a grid, a count held against a count needed, the
// companion that a page shows, and her animated figure.
#pragma once

#include "data/Pairs.h"
#include "data/rules/Totals.h"
#include "engine/widgets/ListView.h"

namespace hearten {
class Hearten;
}

namespace tarn {
namespace route {
struct SupportMainArgs;
}
struct CompanionStanding;
struct TAB_Hearten;

class Label;

/// Fills `list` with the cells of `model` ("Image_attribute", "Text_attribute"), `columns` a row.
void fillAttributeCells(ListView& list, Widget& model, AttributeTotals totals, size_t columns);
/// "12/48", green when enough is held and red when not.
void drawHeldAgainstNeeded(Label& label, int64_t held, int64_t needed);
/// "生命+12 攻击+1.5% ": what one step adds, for a toast.
std::string gainsText(const AttributeTotals& gains);

/// The companions' animated figure, its effect looping as it stands at the middle of the bottom edge of `panel`,
/// behind what the panel holds.
void playCompanionFigure(Node& panel);

CompanionStanding standingOf(const hearten::Hearten& companion);
/// What a companion's pages show: her top for a preview, else where she stands (nowhere, once not owned).
CompanionStanding shownStanding(const route::SupportMainArgs& args);
}  // namespace tarn
