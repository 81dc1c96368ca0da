/*
 * Builds the sorted offers once, hands them to a HeroPicker and keeps the single chosen id. A
 * plain tap comes back through tap(), which toggles the choice and redraws the count. A hero that
 * had to be freed comes back through chooseFreed(), which confirms at once. Both ways of
 * confirming end in choose(), which closes the dialog before it calls the opener.
 */
#include "heroes/pickers/OneHeroChoice.h"

#include <algorithm>
#include <tuple>

#include "cache/HeroCache.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "heroes/HeroId.h"
#include "net/Inbound.h"
#include "screens/UIBase.h"

namespace tarn {
namespace {
constexpr TextId kChosen{105};
constexpr TextId kConfirm{73};
}  // namespace

OneHeroChoice::OneHeroChoice(UIBase& dialog, Setup setup) : m_dialog(dialog), m_setup(std::move(setup)) {
    m_dialog.addTouchEventListenerWithType("Panel_touch", [this] { m_dialog.close(); });
    m_dialog.addTouchEventListenerWithType("Button_choose", [this] { choose(); }, {.text = kConfirm});
    // A preset id with no hero behind it is dropped; m_chosen stays 0 and the count starts at 0/1.
    if (findHero(HeroId{m_setup.chosen})) m_chosen = m_setup.chosen;
    std::vector<PickerOffer> offers;
    for (const hero::Hero& hero : HeroCache::heroInfo()) {
        const auto row = g_tab<TAB_Hero>(hero.configid());
        if (!row || !m_setup.admits(hero)) continue;
        offers.push_back({.candidate = {.pick = StarUpPick::hero(hero.id()),
                                        .configid = row->id,
                                        .locked = hero.lock() == 1,
                                        .heldElsewhere = isHeldElsewhere(HeroId{hero.id()}),
                                        .inLineup = HeroCache::isInLineup(hero.id()).has_value()},
                          .icon = iconOf(hero),
                          .name = std::string(row->s_Name)});
    }
    // The fight value is read from the hero itself, as the offer does not carry it.
    const auto fight = [](const PickerOffer& offer) { return heroOf(HeroId{offer.candidate.pick.id}).fight(); };
    const bool lineupLast = m_setup.lineupHeroesLast;
    // False sorts before true, so the flags outrank the fight value. With lineupLast, a free hero
    // of 900 precedes a lineup hero of 300; without it the 300 comes first. A locked hero follows
    // both.
    std::ranges::stable_sort(offers, [&](const PickerOffer& a, const PickerOffer& b) {
        return std::tuple(a.candidate.locked, lineupLast && a.candidate.inLineup, fight(a)) <
               std::tuple(b.candidate.locked, lineupLast && b.candidate.inLineup, fight(b));
    });
    if (const auto empty = m_dialog.root().find<Widget>("Text_empty")) empty->setVisible(offers.empty());
    // The offers are moved in after sorting and the empty check, since the picker's cell indexes
    // follow this order.
    m_grid.emplace(m_dialog.widget<ListView>("ListView_hero"), std::move(offers),
                   HeroPicker::Options{.model = m_dialog.widget("Panel_shards"),
                                       .isChosen = [this](const StarUpPick& pick) { return pick.id == m_chosen; },
                                       .onTap = [this](const PickerOffer& offer) { tap(offer); },
                                       .onFreed = [this](const PickerOffer& offer) { chooseFreed(offer); },
                                       .anyLineupHolds = true,
                                       .endsWithAddCell = true});
    drawCount();
}

void OneHeroChoice::onMessage(const Inbound& message) {
    // A lineup save and a detach are the ways in which the unload confirmation frees a hero, so
    // their replies can change the badges.
    if (m_grid && (message.id() == msg::MSGID_LINEUP_SAVE_RESP || message.id() == msg::MSGID_RESONATE_DEATTACH_RESP))
        m_grid->redraw();
}

void OneHeroChoice::tap(const PickerOffer& offer) {
    const uint64_t id = offer.candidate.pick.id;
    // Tapping hero 7 while 7 is chosen gives 0; tapping 9 instead replaces it, so there is never
    // more than one choice.
    m_chosen = m_chosen == id ? 0 : id;
    m_grid->redraw();
    drawCount();
}

/// Freed just now: chosen, and the choice confirmed.
void OneHeroChoice::chooseFreed(const PickerOffer& offer) {
    // Assigned, not toggled: going through tap() would clear the choice if this hero were already
    // the chosen one.
    m_chosen = offer.candidate.pick.id;
    choose();
}

void OneHeroChoice::drawCount() {
    m_dialog.widget<Label>("Text_select_num")
        .setText(fmt::format("{}{}/1", g_getStrById(kChosen), m_chosen != 0 ? 1 : 0));
}

/// Without a choice the opener keeps what it had.
void OneHeroChoice::choose() {
    // The callback and the id are copied out before close(), so the call below does not depend on
    // this object once the dialog is closed.
    const std::function<void(uint64_t)> then = m_setup.onChosen;
    const uint64_t chosen = m_chosen;
    m_dialog.close();
    if (chosen != 0 && then) then(chosen);
}

}  // namespace tarn
