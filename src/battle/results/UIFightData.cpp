// The damage or healing of every unit in one battle, side by side, and the way to its replay.
#include "battle/playback/ReplayReplies.h"
#include "battle/results/BattleStatistics.h"
#include "cache/HeroCache.h"
#include "cache/PlayerRecord.h"
#include "data/tables/HeroTables.h"
#include "data/tables/UnlockTables.h"
#include "engine/actions/Action.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "screens/DlgManager.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/battle.h"
#include "screens/routes/heroes.h"
#include "widgets/PlayerRequests.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {

constexpr TextId kEnemyIsSecret{777};
constexpr TextId kReplay{3265};
// The row of TAB_OpenFunction whose GradeNum is the player level from which the replay button
// shows.
constexpr int kReplayFunction = 18;
constexpr int kStarsWhenUnknown = 2;
constexpr float kBarSteps = 20;
constexpr float kBarSeconds = 0.4f;

// Where one side's units are drawn: `row` names the template inside "Panel_models" that is cloned
// into `list`, and `iconHolder` is looked up within each clone.
struct SideWidgets {
    StatisticsSide side;
    std::string_view list;
    std::string_view row;
    std::string_view iconHolder;
};
constexpr SideWidgets kSides[] = {{StatisticsSide::Left, "ListView_atk", "Panel_item_left", "Panel_23"},
                                  {StatisticsSide::Right, "ListView_def", "Panel_item_right", "Panel_23_0"}};
struct Tab {
    Metric metric;
    std::string_view name;
    TextId caption;
};
constexpr Tab kTabs[] = {{Metric::Damage, "Button_treatment", TextId{3263}},
                         {Metric::Healing, "Button_now", TextId{3264}}};

// An id without a row in TAB_Hero counts as a monster. A recorded star of 0 counts as unknown and
// shows kStarsWhenUnknown instead.
IconSpec iconOfUnit(const battle::NoteItem& unit) {
    return {.configid = static_cast<int>(unit.configid()),
            .star = unit.star() != 0 ? static_cast<int>(unit.star()) : kStarsWhenUnknown,
            .monster = !g_tab<TAB_Hero>(unit.configid())};
}

// Floors the progress to twentieths, so the bar climbs in jumps: on the way to 50 percent, a
// progress of 0.49 gives floor(9.8) = 9 steps, or 22.5 percent, and a progress of 1 gives the full
// 50. The action runs on the same bar that it captures by reference; run on another node, it could
// outlive the bar.
void growBar(ProgressBar& bar, double percent) {
    bar.setPercent(0);
    bar.runAction(act::tween(kBarSeconds, [&bar, percent](float progress) {
        bar.setPercent(static_cast<float>(percent) * std::floor(progress * kBarSteps) / kBarSteps);
    }));
}

/// The record does not say which of the player's heroes fought, so the one in the main lineup stands for it.
void openHero(StatisticsSide side, uint32_t configid) {
    if (side == StatisticsSide::Right) return g_showTipsById(kEnemyIsSecret);
    if (g_player.lineups.empty()) return;
    for (const uint64_t id : g_player.lineups.front().heroid) {
        const hero::Hero* hero = HeroCache::getHeroInfo(id);
        // Ids that the cache does not know are skipped, and when no hero matches nothing opens.
        if (!hero || hero->configid() != configid) continue;
        // The dialog gets a copy of its own, not a pointer into the cache.
        g_openDlgWithName(route::UISpaceHeroMessage, {.heroData = std::make_shared<hero::Hero>(*hero)});
        return;
    }
}

class UIFightData final : public Screen<route::UIFightData> {
    void onInit() override;
    void updateListView(Metric metric);
    void addRow(const SideWidgets& widgets, const Contribution& entry);
    void playVideo();
};

void UIFightData::onInit() {
    ReplayReplies::current().isNotOpenFight = false;
    createNode();
    addTouchEventListenerWithType("Panel_touch", [this] { close(); });
    addTouchEventListenerWithType("Button_video", [this] { playVideo(); }, {.text = kReplay})
        .setVisible(g_player.lv >= g_tab<TAB_OpenFunction>(kReplayFunction)->GradeNum);
    widget<Label>("Text_def_camp").setText(args().leftName);
    widget<Label>("Text_atk_camp").setText(args().rightName);
    for (const Tab& tab : kTabs) {
        addTouchEventListenerWithType(tab.name, [this, metric = tab.metric] { updateListView(metric); },
                                      {.text = tab.caption});
    }
    updateListView(Metric::Damage);
}

// Draws both lists anew for one metric: once from onInit(), and again on each press of a tab.
void UIFightData::updateListView(Metric metric) {
    for (const Tab& tab : kTabs) drawTab(widget(tab.name), tab.metric == metric);
    for (const SideWidgets& widgets : kSides) {
        // Without this the rows of the previous metric would stay in the list with the new ones.
        widget<ListView>(widgets.list).removeAllItems();
        for (const Contribution& entry : rankUnits(args().notes, widgets.side, metric)) addRow(widgets, entry);
    }
}

void UIFightData::addRow(const SideWidgets& widgets, const Contribution& entry) {
    Widget& row = widget<ListView>(widgets.list).addClone(widget("Panel_models").get<Widget>(widgets.row));
    // Marks the rows of the winning side. With leftWon false, the left side compares false == true
    // and hides the mark, while the right side compares false == false and shows it.
    row.get<Widget>("Image_result").setVisible(args().leftWon == (widgets.side == StatisticsSide::Left));
    row.get<Widget>("Image_mvp").setVisible(entry.isBest);
    row.get<Label>("Text_treat_num").setText(entry.value);
    growBar(row.get<ProgressBar>("LoadingBar_treat"), entry.percent);

    Widget& holder = row.get<Widget>(widgets.iconHolder);
    showIcon(holder, iconOfUnit(entry.unit));
    // A click comes after `entry` is gone, so the closure holds copies of the side and the id.
    addTouchEventListenerWithType(holder, [side = widgets.side, id = entry.unit.configid()] { openHero(side, id); });
}

// A battle id takes precedence over a record at hand; with neither, nothing plays but the windows
// are still cleared. The replay of a record opens on Layer::_view, so clearing Layer::_window
// afterwards leaves it standing.
void UIFightData::playVideo() {
    if (args().battleid) {
        g_fightVideo(*args().battleid);
    } else if (args().battledata) {
        g_openDlgWithName(route::UIFight, {.battleData = args().battledata}, Layer::_view);
    }
    g_manager().cleanUp(Layer::_window);
}

const RegisterScreen<UIFightData> registration;

}  // namespace
}  // namespace tarn
