// Chooses the hero to place into a free slot of the tower.
#include "cache/HeroCache.h"
#include "cache/PlayerCache.h"
#include "data/rules/Attributes.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/ListView.h"
#include "heroes/HeroId.h"
#include "heroes/boosts/TowerCandidates.h"
#include "heroes/cache/ResonanceCache.h"
#include "heroes/rules/Roster.h"
#include "proto/resonate.pb.h"
#include "screens/Screen.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/heroes.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {
namespace {
constexpr TextId kPlace{2811};
constexpr size_t kColumns = 5;

/// The borrowed level shows as a rise of power and of the four main attributes.
void showGains(const hero::Hero& before, const hero::Hero& now) {
    // Only a rise opens the power popup; an equal or lower power passes without one. The attribute
    // check below is wider: a difference in either direction counts.
    if (before.fight() < now.fight()) g_openDlgWithName(route::UIFightUp, {before.fight(), now.fight()}, Layer::_tips);
    const bool changed = std::ranges::any_of(attribute::kBasic, [&](int id) {
        return HeroCache::getHeroAttValue(before, id) != HeroCache::getHeroAttValue(now, id);
    });
    // Both heroes are copied into shared objects, so the popup does not depend on the references
    // passed in here.
    if (changed)
        g_openDlgWithName(route::UIFightUpNum,
                          {std::make_shared<const hero::Hero>(before), std::make_shared<const hero::Hero>(now)});
}

// The candidates are gathered once, each race tab filters them into `m_shown`, and the cells and
// the choice then work on hero ids alone. Only a successful reply to the request sent by `place()`
// brings up the gains.
class UIResonanceSelect final : public Screen<route::UIResonanceSelect> {
    std::vector<TowerCandidate> m_candidates;
    // Ids in cell order for the current tab. `fillCell` indexes it, so it must be rebuilt together
    // with the grid.
    std::vector<uint64_t> m_shown;
    // Id of the marked hero; 0 means that none is marked.
    uint64_t m_chosen = 0;
    Handle<StagedCells> m_grid;

    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_get", [this] { place(); }, {.text = kPlace});
        for (int race = 1; race <= kAllRaces; ++race) {
            addTouchEventListenerWithType(fmt::format("Button_type_{}", race), [this, race] { showRace(race); });
        }
        // This must come before the first tab is shown, as `showRace` only filters what has been
        // gathered.
        gatherCandidates();
        showRace(kAllRaces);
    }

    void gatherCandidates() {
        const auto& base = ResonanceCache::baseHeroes();
        const std::vector<uint64_t> inLineups = heroesOfLineups(g_player.lineups);
        for (const hero::Hero& hero : HeroCache::heroInfo()) {
            // Base heroes lend their level and heroes already in a slot borrow it, so neither kind
            // can be picked.
            if (std::ranges::find(base, hero.id()) != base.end() || ResonanceCache::isResonateHero(hero.id())) continue;
            // The rank counts from 1 so that 0 can mean "in no lineup": a hero found at index 2
            // gets rank 3.
            const auto rank = std::ranges::find(inLineups, hero.id());
            const auto row = g_tab<TAB_Hero>(hero.configid());
            m_candidates.push_back({.id = hero.id(),
                                    .lineupRank = rank == inLineups.end() ? 0 : int(rank - inLineups.begin()) + 1,
                                    .lv = static_cast<int>(hero.lv()),
                                    .star = static_cast<int>(hero.star()),
                                    .race = row ? row->HeroRace : 0,
                                    .configid = static_cast<int>(hero.configid())});
        }
        // Sorting once is enough, because the race filter keeps this order.
        sortTowerCandidates(m_candidates);
    }

    void showRace(int race) {
        // The mark is dropped on every change of tab, else `place()` could send a hero that the
        // new filter hides.
        m_chosen = 0;
        for (int tab = 1; tab <= kAllRaces; ++tab)
            widget(fmt::format("Button_type_{}", tab)).get("Image_select").setVisible(tab == race);
        m_shown.clear();
        for (const TowerCandidate& candidate : m_candidates) {
            if (raceAdmits(race, candidate.race)) m_shown.push_back(candidate.id);
        }
        widget("Image_no_list").setVisible(m_shown.empty());
        auto& list = widget<ListView>("ListView_goods");
        list.removeAllItems();
        m_grid = g_createListViewItem(list, {.model = widget("Panel_item_hero"),
                                             .count = m_shown.size(),
                                             .fill = [this](Widget& cell, size_t index) { fillCell(cell, index); },
                                             .columns = kColumns,
                                             .cellsPerFrame = kColumns});
    }

    void fillCell(Widget& cell, size_t index) {
        // The hero is looked up anew at each fill, since the list holds ids only. One that is no
        // longer found hides its cell and leaves the indexes of the others alone.
        const uint64_t id = m_shown[index];
        const hero::Hero* hero = findHero(HeroId{id});
        if (!hero) return cell.setVisible(false);
        showIcon(cell.get("Panel_hero"), iconOf(*hero)).setSelect(id == m_chosen);
        addTouchEventListenerWithType(cell, [this, id] { choose(id); }, {.pressScale = 1.0f});
    }

    void choose(uint64_t id) {
        // A second tap on the marked hero takes the mark off.
        m_chosen = m_chosen == id ? 0 : id;
        // The refresh moves the mark, which `fillCell` derives by comparing each id with
        // `m_chosen`.
        if (m_grid) m_grid->refresh();
    }

    void place() {
        if (m_chosen == 0) return close();
        // Taken before the request goes out: the reply handler needs the hero as it was to tell
        // what the borrowed level has added.
        const std::optional<hero::Hero> before = snapshotOf(HeroId{m_chosen});
        if (!before) return close();
        if (args().onPlacing) args().onPlacing(m_chosen, static_cast<int>(before->lv()));
        resonate::MSG_RESONATE_ATTACHE_REQ request;
        request.set_configid(static_cast<uint32_t>(args().configid));
        request.set_heroid(m_chosen);
        sendOnce(request,
                 [self = whileOpen(*this), before = *before](const resonate::MSG_RESONATE_ATTACHE_RESP& reply) {
                     // A refusal leaves the page open, with the choice still marked.
                     if (!succeeded(reply)) return;
                     // The gains are shown even if the page was closed while the request was under
                     // way; only the closing needs the page itself.
                     if (const hero::Hero* now = findHero(HeroId{before.id()})) showGains(before, *now);
                     if (self) self->close();
                 });
    }
};

const RegisterScreen<UIResonanceSelect> registration;
}  // namespace
}  // namespace tarn
