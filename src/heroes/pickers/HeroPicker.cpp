/*
 * Fills a staged list with one cell per offer and decides where a tap on it goes. The offers,
 * icons and lineup tags share one index, which is also the cell's index. A cell is wired on its
 * first fill, and later fills only refresh its marks, so redraw is cheap and keeps the tap
 * handlers. The marks and the tap ask the same lock and held checks, so a padlocked cell and the
 * answer to its tap agree.
 */
#include "heroes/pickers/HeroPicker.h"

#include "cache/HeroCache.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "heroes/HeroId.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/heroes.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kHeroLocked{1728};
}

bool isLockedHero(const StarUpPick& pick) {
    // The id is looked up as a hero's only for this kind; the id of another kind of pick must not
    // reach findHero.
    if (pick.kind != CostKind::Hero) return false;
    const hero::Hero* hero = findHero(HeroId{pick.id});
    return hero && hero->lock() == 1;
}

bool isHeldHero(const StarUpPick& pick) {
    return pick.kind == CostKind::Hero && isHeldElsewhere(HeroId{pick.id});
}

// The vectors take their size from m_offers, so m_offers has to be initialised before them.
HeroPicker::HeroPicker(ListView& list, std::vector<PickerOffer> offers, Options options)
    : m_offers(std::move(offers)),
      m_options(std::move(options)),
      m_icons(m_offers.size()),
      m_lineupTags(m_offers.size()) {
    list.removeAllItems();
    m_cells = g_createListViewItem(list, {.model = m_options.model,
                                          .count = m_offers.size() + (m_options.endsWithAddCell ? 1 : 0),
                                          .fill = [this](Widget& cell, size_t index) { fill(cell, index); },
                                          .columns = m_options.columns,
                                          .cellsPerFrame = 2,
                                          .linesAhead = m_options.linesAhead});
}

void HeroPicker::redraw() {
    if (m_cells) m_cells->refresh();
}

void HeroPicker::fill(Widget& cell, size_t index) {
    // With 10 offers and the add cell there are 11 cells, and index 10 is the extra one. It must
    // return before the .at(index) calls below, which would throw for it.
    const bool adds = index == m_offers.size();
    for (const char* frame : {"Panel_add", "Image_addbg", "Button_add"}) {
        if (const auto part = cell.find<Widget>(frame)) part->setVisible(adds);
    }
    if (adds) {
        cell.get<Label>("Text_heroname").setText("");
        if (const auto button = cell.find<Widget>("Button_add"); button && m_options.onAdd)
            addTouchEventListenerWithType(*button, m_options.onAdd);
        return;
    }
    const PickerOffer& offer = m_offers.at(index);
    Handle<ItemIcon>& icon = m_icons.at(index);
    // An empty handle means that this cell has not been built yet. The tap handler captures the
    // index, not the offer, and reads the offer when tapped.
    if (!icon) {
        Widget& slot = cell.get<Widget>("Panel_heroitem");
        icon = showIcon(slot, offer.icon);
        cell.get<Label>("Text_heroname").setText(offer.name);
        m_lineupTags.at(index) = cell.find<Widget>("Image_line");
        addTouchEventListenerWithType(slot, [this, index] { tap(index); });
    }
    const StarUpPick& pick = offer.candidate.pick;
    icon->setSelect(m_options.isChosen && m_options.isChosen(pick));
    icon->setMark(ItemIcon::Mark::Padlock, m_options.showsBadges && (isLockedHero(pick) || isHeld(pick)));
    // The handle stays empty in a layout without the tag.
    if (Handle<Widget>& tag = m_lineupTags.at(index))
        tag->setVisible(pick.kind == CostKind::Hero && HeroCache::isInLineup(pick.id).has_value());
}

bool HeroPicker::isHeld(const StarUpPick& pick) const {
    if (isHeldHero(pick)) return true;
    return m_options.anyLineupHolds && pick.kind == CostKind::Hero && HeroCache::isInLineup(pick.id).has_value();
}

void HeroPicker::tap(size_t index) {
    const PickerOffer& offer = m_offers.at(index);
    const StarUpPick& pick = offer.candidate.pick;
    // The lock comes before the held check: a hero both locked and held shows the tip and is not
    // offered for unloading.
    if (isLockedHero(pick)) return g_showListTips({.text = std::string(g_getStrById(kHeroLocked))});
    const bool chosen = m_options.isChosen && m_options.isChosen(pick);
    // A chosen hero that is held goes straight on to onTap, so it can be given back without a
    // confirmation, unless confirmsEveryTap is set.
    if ((!chosen || m_options.confirmsEveryTap) && isHeld(pick)) {
        std::function<void()> then;
        if (m_options.onFreed) {
            // The callback and the offer are copied, so the confirmation can run this without
            // reaching back into the picker. With neither option set `then` stays empty, and the
            // player taps again.
            then = [onFreed = m_options.onFreed, offer] { onFreed(offer); };
        } else if (m_options.tapsOnceFreed && m_options.onTap) {
            then = [onTap = m_options.onTap, offer] { onTap(offer); };
        }
        g_openDlgWithName(route::UISureAgainUnloads, {.heroids = {pick.id}, .callfun = then}, Layer::_tips);
        return;
    }
    if (m_options.onTap) m_options.onTap(offer);
    redraw();
}

}  // namespace tarn
