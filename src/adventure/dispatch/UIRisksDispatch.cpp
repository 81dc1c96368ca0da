// The heroes sent on a dispatch mission: its stars and races to meet, the owned heroes by race with those away on
// other missions last, a one-tap pick of a fitting party, and the start.
#include "adventure/AdventureCache.h"
#include "adventure/dispatch/DispatchRules.h"
#include "adventure/dispatch/DispatchTutorial.h"
#include "base/Error.h"
#include "base/Format.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/tables/AdventureTables.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "net/NetWorkManager.h"
#include "proto/adventure.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/adventure.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "widgets/Jumps.h"
#include "widgets/icons/IconPictures.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/ItemIcon.h"

namespace tarn {
namespace {
// Shown both when the star mark is tapped and when battle() finds the stars short; needStar()
// fills in the number.
constexpr TextId kNeedStars{1116};
constexpr TextId kNeedRace{1117};
constexpr TextId kNoneChosen{1118};
constexpr TextId kSummonMore{1852};
// Base of a run of texts: raceName adds the race number, so race 1 reads text 225 and race 5 reads
// text 229.
constexpr TextId kRaceNames{224};
constexpr TextId kPickCaption{5084};
constexpr TextId kSendCaption{5085};
constexpr TextId kAllTab{5086};
// Doubles as the number of the last tab and the value of m_tab that turns the race filter off.
// Tabs 1 to 5 are the races themselves.
constexpr int kAllRaces = 6;
// Slot panels in the layout. A mission may use fewer: onInit hides those above partySize, so a
// party of three leaves Panel_slot_4 hidden.
constexpr int kSlots = 4;
constexpr int kPerRow = 6;
constexpr int kSummonSource = 6;
constexpr Color kUnmet{255, 0, 0};
constexpr Color kMet{255, 255, 255};

std::string raceName(int race) {
    return std::string(g_getStrById(TextId{static_cast<int>(kRaceNames) + race}));
}

class UIRisksDispatch final : public Screen<route::UIRisksDispatch> {
    // The order matters. m_kind is needed by nearly everything after it, takeHeroes fills the list
    // that changeType draws, and drawRequirements fills m_needs, which drawUserHero then colours.
    // The last call brings slots, needs and terms into line with an empty party.
    void onInit() override {
        createNode();
        m_kind = g_tab<TAB_AdventureMission>(args().configid);
        if (!m_kind) fail("no dispatch mission {}", args().configid);
        m_rowModel = widget("Panel_row");
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_challenge", [this] { challenge(); }, {.text = kPickCaption});
        addTouchEventListenerWithType("Button_battle", [this] { battle(); }, {.text = kSendCaption});
        // LastTime is in hours and the text wants seconds: 8 becomes 28800. It is widened to 64
        // bits before the multiplication.
        widget<Label>("Text_time").setText(g_getLeaveTimeH(int64_t{m_kind->LastTime} * 3600));
        const ItemCount cost = m_kind->u_NeedAdventure;
        // Owned amount first, then the amount the mission asks for. It is written once here and
        // not refreshed while the screen is open.
        widget<Label>("Text_cost")
            .setText(fmt::format("{}/{}", g_getBigNumString(ItemCache::getItemCount(cost.id)),
                                 g_getBigNumString(cost.count)));
        widget<Label>("Text_terms").setTextColor(kUnmet);
        takeHeroes();
        for (int slot = 1; slot <= kSlots; ++slot) {
            widget(fmt::format("Panel_slot_{}", slot)).setVisible(slot <= static_cast<int>(partySize(*m_kind)));
            addTouchEventListenerWithType(fmt::format("Panel_slot_{}", slot), [this, slot] { touchUserHero(slot); });
        }
        for (int tab = 1; tab <= kAllRaces; ++tab) {
            Widget& button =
                addTouchEventListenerWithType(fmt::format("Button_race_{}", tab), [this, tab] { changeType(tab); });
            tab < kAllRaces ? setCaption(button, raceName(tab)) : setCaption(button, kAllTab);
        }
        drawRequirements();
        changeType(kAllRaces);
        drawUserHero(false);
    }

    /// Whether each hero is away is fixed when the screen opens.
    void takeHeroes() {
        // Gathers the ids of heroes on all listed missions first, so that each owned hero needs
        // only one search through them. A zero id is skipped and makes nobody busy.
        std::vector<uint64_t> away;
        for (const DispatchMission& mission : *AdventureCache::AdventureList()) {
            for (const uint64_t id : mission.heroId) {
                if (id != 0) away.push_back(id);
            }
        }
        for (const hero::Hero& hero : HeroCache::heroInfo()) {
            // A hero without a table row gets race 0, which no race tab matches, so it is listed
            // under the last tab only.
            const auto row = g_tab<TAB_Hero>(static_cast<int>(hero.configid()));
            m_heroes.push_back({.id = hero.id(),
                                .star = static_cast<int>(hero.star()),
                                .fight = hero.fight(),
                                .race = row ? row->HeroRace : 0,
                                .busy = std::ranges::find(away, hero.id()) != away.end()});
        }
    }

    // Only the first entry counts. A mission without one asks for 0 stars, which any chosen hero
    // reaches, though the mark stays grey while nobody is chosen.
    int needStar() const { return m_kind->u_NeedStar.empty() ? 0 : m_kind->u_NeedStar[0]; }

    // Builds the marks in the order drawNeeds relies on: the star at index 0, then one per entry
    // of u_NeedRace. It appends to m_needs without clearing it, so it must run once per screen; a
    // second run would push the indices past the end of u_NeedRace.
    void drawRequirements() {
        auto& list = widget<ListView>("ListView_need");
        list.removeAllItems();
        const Widget& model = widget("Panel_need");
        Widget& star = list.addClone(model);
        star.setVisible(true);
        star.get<Image>("Image_need").setPicture("res/ui/star.png");
        star.get<Label>("Text_need").setText(std::to_string(needStar()));
        addTouchEventListenerWithType(star, [this] { g_showTipsById(kNeedStars, {needStar()}); });
        m_needs.emplace_back(star);
        for (const int race : m_kind->u_NeedRace) {
            Widget& need = list.addClone(model);
            need.setVisible(true);
            need.get<Image>("Image_need").setPicture(raceBadgePicture(race));
            // A race mark shows only its badge; clearing the text keeps the model's own from
            // showing in the clone.
            need.get<Label>("Text_need").setText("");
            addTouchEventListenerWithType(need, [race] { g_showTipsById(kNeedRace, {raceName(race)}); });
            m_needs.emplace_back(need);
        }
    }

    // A tap on the current tab does nothing, which spares rebuilding the grid. The party is left
    // alone, so heroes chosen under one race stay chosen under the next.
    void changeType(int tab) {
        if (tab == m_tab) return;
        m_tab = tab;
        for (int each = 1; each <= kAllRaces; ++each) drawTab(widget(fmt::format("Button_race_{}", each)), each == tab);
        drawHeroList();
    }

    void drawHeroList() {
        auto& list = widget<ListView>("ListView_hero");
        list.removeAllItems();
        // The handles belong to icons in the rows just removed, so both lists are emptied together
        // and filled again below.
        m_cells.clear();
        std::vector<DispatchHero> shown;
        for (const DispatchHero& hero : m_heroes) {
            if (m_tab == kAllRaces || hero.race == m_tab) shown.push_back(hero);
        }
        shown = gridOrder(std::move(shown));
        Widget* row = nullptr;
        for (size_t i = 0; i < shown.size(); ++i) {
            // Starts a new row at i = 0, 6, 12 and so on: the hero at i = 7 lands in the second
            // row, cell 7 % 6 + 1 = 2.
            if (i % kPerRow == 0) {
                row = &list.addClone(*m_rowModel);
                row->setVisible(true);
                // All six cells start hidden and are shown as they are filled, so a last row of
                // two heroes leaves four blank places.
                for (int slot = 1; slot <= kPerRow; ++slot)
                    row->get(fmt::format("Panel_hero_{}", slot)).setVisible(false);
            }
            Widget& cell = row->get<Widget>(fmt::format("Panel_hero_{}", i % kPerRow + 1));
            cell.setVisible(true);
            // Copied, because the tap handler outlives the local list it came from.
            const DispatchHero hero = shown[i];
            ItemIcon& icon = showIcon(cell.get("Panel_icon"), iconOf(*HeroCache::getHeroInfo(hero.id)));
            cell.get("Image_busy").setVisible(hero.busy);
            // Marks come from m_chosen, so a hero picked earlier is marked again when a tab change
            // rebuilds its icon.
            icon.setSelect(isChosen(hero.id));
            m_cells.push_back({hero.id, Handle<ItemIcon>(icon)});
            addTouchEventListenerWithType(cell.get<Widget>("Panel_icon"), [this, hero] { touchHeroFunc(hero); });
        }
    }

    bool isChosen(uint64_t id) const { return std::ranges::find(m_chosen, id, &DispatchHero::id) != m_chosen.end(); }

    void touchHeroFunc(const DispatchHero& hero) {
        if (m_chosen.size() >= kSlots) return;
        if (hero.busy) return;
        if (isChosen(hero.id)) {
            std::erase_if(m_chosen, [&](const DispatchHero& each) { return each.id == hero.id; });
        } else if (m_chosen.size() >= partySize(*m_kind)) {
            // The party is already as large as the mission allows, so a further hero is ignored
            // and nothing is redrawn.
            return;
        } else {
            m_chosen.push_back(hero);
        }
        drawUserHero(false);
    }

    // Redraws everything that depends on m_chosen: slots, requirement marks, selection in the grid
    // and the colour of the terms. Only challenge() passes afterPick as true, so the offer to
    // summon appears when the one-tap pick falls short, not while the player is choosing by hand.
    void drawUserHero(bool afterPick) {
        for (int slot = 1; slot <= kSlots; ++slot) {
            Widget& place = widget(fmt::format("Panel_slot_{}", slot));
            place.get("Panel_icon").removeAllChildren();
            place.get("Image_empty").setVisible(true);
            // Slots fill from the left in the order of choice: with two heroes, slots 1 and 2 show
            // m_chosen[0] and m_chosen[1], and the rest stay empty.
            if (slot > static_cast<int>(m_chosen.size())) continue;
            const DispatchHero& hero = m_chosen[static_cast<size_t>(slot - 1)];
            // The hero is looked up afresh; if the cache holds no record of it, its slot keeps the
            // empty picture.
            if (const hero::Hero* record = HeroCache::getHeroInfo(hero.id)) {
                showIcon(place.get("Panel_icon"), iconOf(*record));
                place.get("Image_empty").setVisible(false);
            }
        }
        drawNeeds();
        // Holds only the icons of the current tab, so a chosen hero of another race is simply not
        // found here.
        for (const auto& [id, icon] : m_cells) {
            if (icon) icon->setSelect(isChosen(id));
        }
        // The same check with the same arguments as in battle(), so the white terms and the start
        // of the mission agree.
        const bool met = checkTask(m_chosen, needStar(), m_kind->u_NeedRace).result == TaskCheck::Result::Met;
        widget<Label>("Text_terms").setTextColor(met ? kMet : kUnmet);
        if (!met && afterPick) {
            g_openDlgWithName(route::UISureAgain, {.text = std::string(g_getStrById(kSummonMore)),
                                                   .onOk = [] { g_openUIBySouceType(kSummonSource); }});
        }
    }

    /// Grey until met: the stars by any chosen hero, each race by a chosen hero of it.
    void drawNeeds() {
        // Index i maps to u_NeedRace[i - 1] because the star comes first: with races {2, 5}, mark
        // 1 looks for race 2 and mark 2 for race 5. One hero may light the star and its race
        // together.
        for (size_t i = 0; i < m_needs.size(); ++i) {
            if (!m_needs[i]) continue;
            bool lit = false;
            if (i == 0) {
                lit =
                    std::ranges::any_of(m_chosen, [this](const DispatchHero& hero) { return hero.star >= needStar(); });
            } else {
                const int race = m_kind->u_NeedRace[i - 1];
                lit = std::ranges::any_of(m_chosen, [race](const DispatchHero& hero) { return hero.race == race; });
            }
            lit ? g_disGray(*m_needs[i]) : g_gray(*m_needs[i]);
        }
    }

    /// Empties the slot and lets its hero go; the others keep their places until the next drawing.
    void touchUserHero(int slot) {
        if (slot > static_cast<int>(m_chosen.size())) return;
        Widget& place = widget(fmt::format("Panel_slot_{}", slot));
        place.get("Panel_icon").removeAllChildren();
        place.get("Image_empty").setVisible(true);
        m_chosen.erase(m_chosen.begin() + (slot - 1));
        drawNeeds();
    }

    // Replaces whatever was chosen by hand with the picked party. The pick looks through all owned
    // heroes, whichever race tab is open.
    void challenge() {
        const std::vector<uint64_t> picked = oneClickPick(m_heroes, needStar(), m_kind->u_NeedRace, partySize(*m_kind));
        m_chosen.clear();
        // Turns ids back into full entries. The result of the search is used unchecked, so
        // oneClickPick must return only ids from the list it was given.
        for (const uint64_t id : picked) m_chosen.push_back(*std::ranges::find(m_heroes, id, &DispatchHero::id));
        reportDispatchToTutorial();
        drawUserHero(true);
    }

    void battle() {
        // Checks run from the plainest lack to the most particular, and the first that fails gives
        // the only message: nobody chosen, then stars, then the first of the missing races.
        if (m_chosen.empty()) return g_showTipsById(kNoneChosen);
        const TaskCheck check = checkTask(m_chosen, needStar(), m_kind->u_NeedRace);
        if (check.result == TaskCheck::Result::StarMissing) return g_showTipsById(kNeedStars, {needStar()});
        if (check.result == TaskCheck::Result::RacesMissing)
            return g_showTipsById(kNeedRace, {raceName(check.missingRaces.front())});
        adventure::MSG_ADVENTURE_START_REQ request;
        // The id names this mission on the server, while args().configid, used in onInit, names
        // its table row. The two are not interchangeable.
        request.set_id(args().id);
        for (const DispatchHero& hero : m_chosen) request.add_heroid(hero.id);
        reportDispatchToTutorial();
        // Whatever the answer, the board shows it.
        send(request, [self = whileOpen(*this)](const adventure::MSG_ADVENTURE_START_RESP&) {
            // The reply may arrive after the player has left the screen; self is then empty and
            // there is nothing to close.
            if (self) self->close();
        });
    }

    RowRef<TAB_AdventureMission> m_kind;
    Handle<Widget> m_rowModel;
    // A snapshot of all owned heroes taken by takeHeroes; the grid and the one-tap pick both read
    // it.
    std::vector<DispatchHero> m_heroes;
    // The party in slot order: the hero in slot n is at index n - 1. These are copies of entries
    // in m_heroes.
    std::vector<DispatchHero> m_chosen;
    // Hero id and icon for each cell of the tab shown, so that selection can be redrawn without
    // rebuilding the grid.
    std::vector<std::pair<uint64_t, Handle<ItemIcon>>> m_cells;
    std::vector<Handle<Widget>> m_needs;
    // Zero is no tab, so the first changeType(kAllRaces) in onInit gets past its check for an
    // unchanged tab and draws the grid.
    int m_tab = 0;
};

const RegisterScreen<UIRisksDispatch> registration;

}  // namespace
}  // namespace tarn
