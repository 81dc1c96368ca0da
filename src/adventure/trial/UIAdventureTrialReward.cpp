// What the endless trial pays for a line: the daily rewards of the eleven levels from where the player stands today,
// the rank bands, and the first-clear milestones of the comprehensive line and, once the race lines are open, of each
// race line. It reads tables and the trial's state only.
#include "adventure/AdventureCache.h"
#include "adventure/trial/TrialRewardRules.h"
#include "base/Format.h"
#include "cache/PlayerRecord.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/Adventure.h"
#include "data/rules/Drops.h"
#include "data/tables/MilestoneTable.h"
#include "data/tables/TrialTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/adventure.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {
constexpr TextId kCurrentLevel{5000};
constexpr TextId kClearLevel{5001};
constexpr TextId kDaily{5002};
constexpr TextId kRankRewards{5003};
constexpr TextId kComprehensive{5004};
constexpr TextId kRank{477};
constexpr TextId kLevelsMissing{602};
constexpr int kRaceNameBase = 652;
constexpr int kRaceLinesFrom = 200;
constexpr int kRaceTabs = 4;

/// The tabs in their order: daily, rank, then the first-clear series of lines 1 to 5.
enum class Tab { Daily, Rank, FirstClear };
struct TabEntry {
    Tab tab;
    int line = 0;  ///< of a first-clear tab
};

// One cell of the reward list, in the same shape for all tabs. The daily and rank rows leave
// `left` empty; a first-clear row fills it only while levels are missing.
struct RewardRow {
    std::string title;
    std::string left;
    std::vector<ItemCount> items;
};

// Joins the player's standing on the line with the value of the line's plan. Either may be absent,
// and is then passed as nullopt, so that lineProgress can tell nothing known from a level of zero.
LineProgress progressOf(int line) {
    const auto standing = AdventureCache::getTypchapterData(line);
    const Plan* plan = g_player.planOf(AdventureCache::planTypeOf(line));
    return lineProgress(
        standing ? std::optional<LineRecordLevels>({standing->line.maxchapterid, standing->line.curchapterid})
                 : std::nullopt,
        plan ? std::optional<int64_t>(plan->val) : std::nullopt);
}

class UIAdventureTrialReward final : public Screen<route::UIAdventureTrialReward> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        // A tab's position here is also its position in the bar and the index that its button
        // hands to select, so the three must keep the same order.
        m_tabs = {{Tab::Daily}, {Tab::Rank}, {Tab::FirstClear, 1}};
        const auto comprehensive = AdventureCache::getTypchapterData(1);
        if (comprehensive && comprehensive->line.maxchapterid >= kRaceLinesFrom) {
            for (int n = 1; n <= kRaceTabs; ++n) m_tabs.push_back({Tab::FirstClear, n + 1});
        }
        auto& bar = widget<ListView>("ListView_tab");
        for (size_t i = 0; i < m_tabs.size(); ++i) {
            Widget& holder = bar.addClone(widget("Panel_tab"));
            Widget& button = holder.get<Widget>("Button_tab");
            // The index is captured by value, as each button needs its own and the loop's variable
            // does not outlive the loop.
            addTouchEventListenerWithType(button, [this, i] { select(i); }, {.text = captionOf(m_tabs[i])});
        }
        // Comes last, because select marks the buttons already in the bar and reads m_tabs.
        select(0);
    }

    static TextId captionOf(const TabEntry& entry) {
        switch (entry.tab) {
            case Tab::Daily: return kDaily;
            case Tab::Rank: return kRankRewards;
            case Tab::FirstClear: return entry.line == 1 ? kComprehensive : TextId{kRaceNameBase + entry.line - 1};
        }
        return kDaily;
    }

    // Marks the chosen tab, then computes its rows afresh and rebuilds the list, so tapping the
    // open tab again picks up the present state. The index must be below the size of m_tabs.
    void select(size_t index) {
        auto& bar = widget<ListView>("ListView_tab");
        for (size_t i = 0; i < bar.itemCount(); ++i) drawTab(bar.item(i).get<Widget>("Button_tab"), i == index);
        // The chosen tab shows whole, wherever the row of tabs stood.
        bar.scrollToItem(index, ListAlign::Center);
        m_rows = rowsOf(m_tabs[index]);
        auto& list = widget<ListView>("ListView_reward");
        list.removeAllItems();
        // The fill reads m_rows through `this` and may run after select has returned, which is why
        // the rows are a member. The count is taken from the same rows, so the old cells are
        // removed before new ones are made.
        g_createListViewItem(
            list, {.model = widget("Panel_row"), .count = m_rows.size(), .fill = [this](Widget& cell, size_t i) {
                       const RewardRow& row = m_rows[i];
                       cell.get<Label>("Text_title").setText(row.title);
                       cell.get<Label>("Text_left").setText(row.left);
                       showItemRow(cell.get("ListView_items"), row.items, {.centered = false});
                   }});
    }

    std::vector<RewardRow> rowsOf(const TabEntry& entry) const {
        switch (entry.tab) {
            case Tab::Daily: return dailyRows();
            case Tab::Rank: return rankRows();
            case Tab::FirstClear: return firstClearRows(entry.line);
        }
        return {};
    }

    /// From today's start level before the first challenge of the day, else from the level settled today.
    std::vector<RewardRow> dailyRows() const {
        // The level that the daily rows start from. With no standing it is 1. With initchapterid
        // 31 and rewardchapterid 40 it is 31 while line.first is set, and 40 after that.
        const auto standing = AdventureCache::getTypchapterData(args().ctype);
        const int current = !standing              ? 1
                            : standing->line.first ? standing->line.initchapterid
                                                   : standing->line.rewardchapterid;
        std::vector<RewardRow> rows;
        for (const TAB_EndlessLevel& level : trialRewardLevels(args().ctype, current)) {
            // Only the row whose level equals the current one has the fixed caption; the others
            // name their own level. If the current level is not among the rows, none has that
            // caption.
            rows.push_back({.title = level.Level == current ? std::string(g_getStrById(kCurrentLevel))
                                                            : formatText(g_getStrById(kClearLevel), level.Level),
                            .items = g_getRewardByDropId(level.EveryDayReward)});
        }
        return rows;
    }

    std::vector<RewardRow> rankRows() const {
        std::vector<RewardRow> rows;
        const auto reward = g_tab<TAB_EndlessReward>(args().ctype);
        // Without a reward row for the line the tab stays empty.
        if (!reward) return rows;
        for (const RankDrop& band : reward->u_RewardDrop) {
            const std::string ranks = placesText(band.min, band.max);
            rows.push_back(
                {.title = std::string(g_getStrById(kRank)) + ranks, .items = g_getRewardByDropId(band.drop)});
        }
        return rows;
    }

    /// Counted from the progress of the line that the tab shows.
    static std::vector<RewardRow> firstClearRows(int line) {
        // params is built in the order of series, so each index that the milestone rules return is
        // valid for both. Sorting or filtering one without the other would pair a title with the
        // wrong reward.
        const auto series = LocalData::stageClearData(AdventureCache::planTypeOf(line));
        std::vector<int64_t> params;
        for (const auto& milestone : series) params.push_back(milestone->Param);
        const LineProgress progress = progressOf(line);
        // The comprehensive line picks its milestones by the best level, a race line by the
        // current one.
        const std::vector<size_t> shown =
            line == 1 ? comprehensiveMilestones(params, progress.best) : raceMilestones(params, progress.current);
        std::vector<RewardRow> rows;
        for (const size_t i : shown) {
            const TAB_StageClear& milestone = *series[static_cast<int64_t>(i)];
            // A milestone at 50 with a best level of 47 leaves 3 to go. From a best level of 50 on
            // the difference is zero or negative, and the text stays empty.
            const int64_t missing = milestone.Param - progress.best;
            rows.push_back({.title = std::string(milestone.s_Description),
                            .left = missing > 0 ? formatText(g_getStrById(kLevelsMissing), missing) : std::string(),
                            .items = {milestone.u_Reward.begin(), milestone.u_Reward.end()}});
        }
        return rows;
    }

    std::vector<TabEntry> m_tabs;
    std::vector<RewardRow> m_rows;
};

const RegisterScreen<UIAdventureTrialReward> registration;

}  // namespace
}  // namespace tarn
