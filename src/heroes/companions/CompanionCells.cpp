/*
 * Shared drawing and lookup helpers for companions: cells and text for attribute bonuses, a
 * held-against-needed label, the animated figure, and the conversion of a server record into the
 * standing that the rules take. They keep no state of their own; the only cache read is the one in
 * `shownStanding`.
 */
#include "heroes/companions/CompanionCells.h"

#include "base/Format.h"
#include "cache/HeartenCache.h"
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/rules/Companions.h"
#include "data/tables/CompanionTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "proto/hearten.pb.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {
constexpr TextId kHeldOfNeeded{1264};
constexpr Color kEnough{0, 255, 5};
constexpr Color kShort{165, 42, 42};
constexpr Color kOutline{0x3a, 0x22, 0x14};
}  // namespace

void fillAttributeCells(ListView& list, Widget& model, AttributeTotals totals, size_t columns) {
    // Read before `totals` is moved into the fill callback, which keeps the list for itself
    // because the caller's argument is gone once this function returns.
    const size_t count = totals.size();
    list.removeAllItems();
    g_createListViewItem(list,
                         {.model = model,
                          .count = count,
                          .fill =
                              [totals = std::move(totals)](Widget& cell, size_t index) {
                                  const AttributeTotal& total = totals[index];
                                  cell.get<Image>("Image_attribute").setPicture(attributeIconPath(total.id));
                                  cell.get<Label>("Text_attribute").setText(attributeBonusText(total.id, total.value));
                              },
                          .columns = columns,
                          .entrance = CellEntrance::None});
}

void drawHeldAgainstNeeded(Label& label, int64_t held, int64_t needed) {
    label.setText(formatText(g_getStrById(kHeldOfNeeded), held, needed));
    // Exactly enough counts as enough: 30 held of 30 needed is green, 29 of 30 is not.
    label.setTextColor(held >= needed ? kEnough : kShort);
    // The bright green reads on the light boxes of the companions' popups only with an outline.
    label.setOutline(kOutline, 2);
}

std::string gainsText(const AttributeTotals& gains) {
    std::string text;
    // Each bonus is followed by a space, the last one too; no gains give an empty string.
    for (const AttributeTotal& gain : gains) text += attributeBonusText(gain.id, gain.value) + " ";
    return text;
}

CompanionStanding standingOf(const hearten::Hearten& companion) {
    // The values are matched by position, so their order must follow the fields of
    // `CompanionStanding`.
    return {static_cast<int>(companion.configid()),
            static_cast<int>(companion.lv()),
            companion.exp(),
            static_cast<int>(companion.skilllv()),
            static_cast<int>(companion.refinelv()),
            static_cast<int>(companion.sealcount())};
}

CompanionStanding shownStanding(const route::SupportMainArgs& args) {
    // In look mode the companion is shown fully raised, and the player's own record is not
    // consulted even if there is one.
    if (args.look) return fullyRaisedCompanion(args.heartenid);
    const hearten::Hearten* companion = HeartenCache::companionOf(args.heartenid);
    // A companion without a record gets a standing with only its id filled in, so callers need no
    // null test.
    return companion ? standingOf(*companion) : CompanionStanding{args.heartenid};
}

void playCompanionFigure(Node& panel) {
    // One figure serves every companion; the table's own effect column is not read.
    constexpr int kFigure = 91;
    constexpr float kFigureScale = 0.6f;
    GameEffect& figure = GameEffect::createEffect(EffectKind::uieffect, kFigure,
                                                  {.animation = "animation", .loop = Loop::Forever, .isRemove = false});
    figure.setScale(kFigureScale);
    // Placed at the middle of the panel's lower edge: a panel 200 wide puts the figure at x 100, y
    // 0.
    figure.addTo(panel, {panel.size().width / 2, 0}, -1);
}

}  // namespace tarn
