// What the screens at a battle's end share: the banner, the countdown and the way to the statistics.
#pragma once

#include <functional>
#include <vector>

#include "screens/UIBase.h"
#include "screens/routes/battle.h"

namespace tarn {

/// Each operation expects the widget that it names in the screen's layout.
class ResultScreen : public UIBase {
protected:
    enum class Outcome { Victory, Defeat };

    /// The effect in "Panel_win_effect", and its sound.
    void announce(Outcome outcome);
    /// "Text_close_time" counts the seconds until `onTimeUp`.
    void startCountdown(std::function<void()> onTimeUp);
    /// "Button_data"
    void wireStatistics(route::FightDataArgs statistics);
    /// "ListView_reward", of cells cloned from "Panel_goods" with its "Panel_item" and "Text_name": `columns` or more
    /// fill a grid of that many a row, fewer stand centred in one row.
    void drawRewards(std::vector<item::Award> awards, size_t columns);

    void update(float dt) override;

private:
    void drawCountdown();

    double m_endtime = 0;
    int m_secondsShown = 0;
};

/// With the record, for a replay.
route::FightDataArgs statisticsOf(const route::BattleResultArgs& result);

}  // namespace tarn
