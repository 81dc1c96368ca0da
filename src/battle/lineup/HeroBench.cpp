/*
 * Lists the pool's heroes for one race or for all, and turns touches on their cells into taps or
 * into opening a hero's card. m_listed holds the ids in cell order and links a cell's index to its
 * hero, so it must be renewed together with the cells, as rebuild does. Cells are filled a few per
 * frame, and each takes its marks from m_lineup when its turn comes.
 */
#include "battle/lineup/HeroBench.h"

#include "battle/lineup/LineupRules.h"
#include "data/tables/HeroTables.h"
#include "engine/scene/Input.h"
#include "engine/widgets/ProgressBar.h"
#include "runtime/AudioUtils.h"
#include "screens/Navigation.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/framework.h"
#include "screens/routes/heroes.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {

constexpr size_t kColumns = 6;
// The race buttons are numbered from 1 to kRaceCount, and the one after them stands for all races.
constexpr int kAllRacesButton = kRaceCount + 1;
constexpr float kLongPressSeconds = 1;
constexpr int kLongPressTimer = 1;

Widget& raceButton(Node& layout, int number) {
    return layout.get<Widget>(fmt::format("Button_type_{}", number));
}

}  // namespace

HeroBench::HeroBench(Node& layout, const HeroPool& pool, Gestures gestures)
    : m_layout(layout), m_pool(pool), m_gestures(std::move(gestures)) {
    for (int number = 1; number <= kAllRacesButton; ++number) {
        const auto race = number == kAllRacesButton ? std::nullopt : std::optional(number);
        addTouchEventListenerWithType(raceButton(layout, number), [this, race] { selectRace(race); });
    }
    // Builds the list for the first time, so m_cells is set before another method needs it.
    selectRace(std::nullopt);
}

void HeroBench::reload() {
    // The order counts too: heroes who trade places by strength cause a rebuild. With the same
    // list, only a pool that keeps wounds has its cells refreshed, for their life bars and death
    // marks.
    if (idsToList() != m_listed) return rebuild();
    if (m_pool.keepsWounds) m_cells->refresh();
}

void HeroBench::show(const Lineup& lineup) {
    m_lineup = lineup;
    for (size_t i = 0; i < m_listed.size(); ++i) {
        // A cell may not have been made yet; fillCell will mark it from m_lineup, which is already
        // stored.
        if (const auto cell = m_cells->cell(i)) markCell(*cell, m_listed[i]);
    }
}

Handle<Widget> HeroBench::cellOf(int configid) const {
    for (size_t i = 0; i < m_listed.size(); ++i) {
        // Fails if a listed hero has left the pool, so reload must follow a change of the pool
        // before this is asked.
        if (m_pool.at(m_listed[i]).configid() == configid) return m_cells->cell(i);
    }
    return {};
}

void HeroBench::selectRace(std::optional<int> race) {
    m_race = race;
    for (int number = 1; number <= kAllRacesButton; ++number)
        raceButton(*m_layout, number).get("Image_select").setVisible(number == race.value_or(kAllRacesButton));
    rebuild();
}

std::vector<uint64_t> HeroBench::idsToList() const {
    std::vector<uint64_t> ids;
    for (const PoolHero* hero : m_pool.listed(m_race)) ids.push_back(hero->id());
    return ids;
}

void HeroBench::rebuild() {
    m_listed = idsToList();
    // A press still being timed would otherwise open a card for a cell that is about to be
    // replaced.
    endPress();
    m_layout->get("Text_no_hero").setVisible(m_listed.empty());
    const auto modelName = m_pool.keepsWounds ? "Panel_hero_fight" : "Panel_hero_item";
    m_cells = g_createListViewItem(
        m_layout->get<ListView>("ListView_hero"),
        {.model = m_layout->get("Panel_model").get<Widget>(modelName),
         .count = m_listed.size(),
         .fill = [this](Widget& cell, size_t index) { fillCell(cell, m_pool.at(m_listed.at(index))); },
         .columns = kColumns,
         .cellsPerFrame = 2});
}

void HeroBench::fillCell(Widget& cell, const PoolHero& hero) {
    ItemIcon& icon = showIcon(cell.get("Panel_heroicon"), iconOf(hero.record));
    // markCell finds the icon by this name, so it must be set before the cell is marked.
    icon.setName("Icon");
    icon.setMark(ItemIcon::Mark::Leased, hero.lease);
    if (m_pool.keepsWounds) {
        icon.setMark(ItemIcon::Mark::Dead, hero.isDead());
        cell.get<ProgressBar>("LoadingBar_hp").setProgress(hero.lifeShare(), 1);
    }
    markCell(cell, hero.id());

    // The wiring stays for the tutorial, which taps on the player's behalf; real touches tell the gestures apart.
    addTouchEventListenerWithType(cell, [this, id = hero.id()] { m_gestures.onTap(id); });
    // The id is captured rather than the hero, whose address may change when the pool does.
    cell.setTouchHandler([this, id = hero.id()](TouchPhase phase, const Touch&) { touchCell(id, phase); });
}

void HeroBench::markCell(Widget& cell, uint64_t id) const {
    const bool fielded = isInLineup(m_lineup, id);
    cell.get<ItemIcon>("Icon").setSelect(fielded);
    cell.get("Image_fielded").setVisible(fielded);
}

void HeroBench::touchCell(uint64_t id, TouchPhase phase) {
    // While the guide is open no long press is timed, so holding a hero still ends as a tap.
    const bool guided = isScreenOpen(route::UIGuildTask);
    switch (phase) {
        case TouchPhase::Began:
            AudioUtils::playButtonEffect();
            m_heldLong = false;
            if (!guided)
                m_layout->after(
                    kLongPressSeconds, [this, id] { showCard(id); }, kLongPressTimer);
            break;
        case TouchPhase::Moved: break;
        case TouchPhase::Ended:
            endPress();
            // A press of 0.4 seconds stops the timer and taps. One of 1.5 seconds has already
            // opened the card and set m_heldLong, so letting go does nothing more.
            if (!m_heldLong) m_gestures.onTap(id);
            break;
        // As when the list takes the touch to scroll: the press is forgotten.
        case TouchPhase::Cancelled: endPress(); break;
    }
}

void HeroBench::endPress() {
    m_layout->stopAction(kLongPressTimer);
}

void HeroBench::showCard(uint64_t id) {
    m_heldLong = true;
    // The hero may have left the pool during the press; then no card opens.
    if (const PoolHero* hero = m_pool.find(id))
        g_openDlgWithName(route::UISpaceHeroMessage, {std::make_shared<const hero::Hero>(hero->record)});
}

}  // namespace tarn
