/*
 * Supplies common parts of a battle's result screen: banner and sound, countdown, statistics
 * button and reward list. startCountdown() sets m_endtime, from which update() redraws the
 * remaining time. The timer that runs onTimeUp is separate from the displayed number, though both
 * start from the same number of seconds. statisticsOf() builds arguments in the form that
 * wireStatistics() takes.
 */
#include "battle/results/ResultScreen.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "battle/playback/BattleRecord.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "runtime/AudioUtils.h"
#include "screens/Navigation.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kClosesIn{178};
constexpr TextId kStatistics{3251};
constexpr int kBannerEffect = 7;
}  // namespace

void ResultScreen::announce(Outcome outcome) {
    const bool won = outcome == Outcome::Victory;
    GameEffect::createEffect(EffectKind::uieffect, kBannerEffect,
                             {.animation = won ? "animation_2" : "animation_3", .isRemove = false})
        .centerIn(widget("Panel_win_effect"));
    AudioUtils::playEffect(won ? "win" : "lose");
}

void ResultScreen::startCountdown(std::function<void()> onTimeUp) {
    const int seconds = tunable(Tunable::ResultScreenSeconds);
    m_endtime = Clock::current().steady() + seconds;
    after(static_cast<float>(seconds), std::move(onTimeUp));
    // Drawn at once, so that the text does not wait for the first update().
    drawCountdown();
}

void ResultScreen::wireStatistics(route::FightDataArgs statistics) {
    addTouchEventListenerWithType(
        "Button_data", [statistics = std::move(statistics)] { g_openDlgWithName(route::UIFightData, statistics); },
        {.text = kStatistics});
}

void ResultScreen::update(float) {
    drawCountdown();
}

void ResultScreen::drawCountdown() {
    // A result that waits for the player has no countdown.
    if (m_endtime == 0) return;
    // Held at 1 or more, then truncated: 4.9 seconds left show 4, and both 1.9 and 0.4 show 1.
    const int seconds = static_cast<int>(std::max(1.0, m_endtime - Clock::current().steady()));
    // This runs on every update, so the text is formatted only when the whole second changes.
    if (std::exchange(m_secondsShown, seconds) == seconds) return;
    widget<Label>("Text_close_time").setText(formatText(g_getStrById(kClosesIn), seconds));
}

void ResultScreen::drawRewards(std::vector<item::Award> awards, size_t columns) {
    ListView& list = widget<ListView>("ListView_reward");
    Widget& model = widget("Panel_goods");
    const auto fill = [](Widget& cell, const item::Award& award) {
        showItem(cell.get<Widget>("Panel_item"), iconOf(award), /*nogetway=*/true);
        const auto item = g_tab<TAB_Item>(static_cast<int>(award.configid()));
        cell.get<Label>("Text_name").setText(item ? item->s_Name : "");
    };
    // With 4 columns, 4 awards go into the grid and 3 into the centred row below.
    if (awards.size() >= columns) {
        // Read before the awards move into the closure. The closure owns them and a copy of
        // `fill`, so it does not depend on this call's locals.
        const size_t count = awards.size();
        list.removeAllItems();
        g_createListViewItem(list, {.model = model,
                                    .count = count,
                                    .fill = [fill, awards = std::move(awards)](
                                                Widget& cell, size_t index) { fill(cell, awards[index]); },
                                    .columns = columns});
        return;
    }

    Panel& row = create<Panel>();
    row.setSize(list.size());
    list.addItem(row);
    const float step = model.size().width;
    // The first cell lies half the row's span left of the centre: with a step of 100, three awards
    // stand at -100, 0 and 100 from it.
    Vec2 place = row.size().at(kAnchorCenter) - Vec2{step * (static_cast<float>(awards.size()) - 1) / 2, 0};
    for (const item::Award& each : awards) {
        Widget& cell = clone(model);
        cell.setVisible(true);
        cell.setAnchor(kAnchorCenter);
        cell.setPosition(place);
        row.addChild(cell);
        fill(cell, each);
        place.x += step;
    }
}

route::FightDataArgs statisticsOf(const route::BattleResultArgs& result) {
    route::FightDataArgs statistics{
        .leftName = result.leftName, .rightName = result.rightName, .battledata = result.battleData};
    // Without a record the notes stay empty, but the names are still passed on.
    if (result.battleData) statistics.notes = result.battleData->notes;
    return statistics;
}

}  // namespace tarn
