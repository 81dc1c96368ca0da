// The five ranking activities: a task list whose rules the player claims, the time left, and the popups of the
// ranking and of its reward bands. They differ in the ranking they ask for and in where an unfinished task leads.
#include "activities/events/EventRules.h"
#include "activities/events/TaskRows.h"
#include "activities/model/ActivityRecord.h"
#include "activities/pages/ActivityPage.h"
#include "base/Format.h"
#include "cache/PlayerRecord.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/tables/UnlockTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "net/NetWorkManager.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/home.h"

namespace tarn {
namespace {
constexpr TextId kTimeLeft{1405};
constexpr TextId kOpensAtLevel{7};
constexpr TextId kRankButton{3610};
constexpr TextId kRewardsButton{3611};
/// The jump of the rankings board, whose level the ranking list asks for.
constexpr int kRankingSource = 24;

struct RankingLook {
    uint32_t rankType = 0;
    /// Every unfinished task of the gold touch leads to the gold touch, over the activity screens.
    bool goesToGoldTouch = false;
};
template <const route::ActivityPageRoute& kRoute>
constexpr RankingLook kLook{};
template <>
constexpr RankingLook kLook<route::UIActivityTitleGold>{14, true};
template <>
constexpr RankingLook kLook<route::UIActivityTitleExp>{17};
template <>
constexpr RankingLook kLook<route::UIActivityTitleSpeed>{18};
template <>
constexpr RankingLook kLook<route::UIActivityTitleRisk>{19};
template <>
constexpr RankingLook kLook<route::UIActivityTitleMaze>{20};

template <const route::ActivityPageRoute& kRoute>
class UIActivityTitleRanking final : public ActivityPage<kRoute> {
    static constexpr const RankingLook& kSelf = kLook<kRoute>;

    void uiInit() override {
        this->createNode("ccs/UIActivityTitleRanking.xml");  // one layout for the five rankings
        this->addTouchEventListenerWithType("Button_rank", [this] { showRank(); }, {.text = kRankButton});
        this->addTouchEventListenerWithType("Button_rewards", [this] { showRewards(); }, {.text = kRewardsButton});
        ranking::MSG_RANKING_INFO_REQ request;
        request.set_rank(kSelf.rankType);
        NetWorkManager::sendMsg(request);
    }

    void drawUI() override {
        const ActivityRecord& record = *this->reader();
        this->template widget<Label>("Text_residuals")
            .setText(formatText(g_getStrById(kTimeLeft), g_getTimeLoadString(record.endTime())));
        m_order = taskOrder(record.rules());
        g_createListViewItem(this->template widget<ListView>("ListView_task"),
                             {.model = this->widget("Panel_task"),
                              .count = m_order.size(),
                              .fill = [this](Widget& row, size_t index) { fillRow(row, m_order.at(index)); }});
    }

    void fillRow(Widget& row, size_t position) {
        fillRuleRow(
            row, this->reader(), position,
            [](uint32_t ruletype) {
                if (kSelf.goesToGoldTouch) return void(g_openDlgWithName(route::UIGold, {}));
                jumpForRuleType(ruletype, g_closeActivityView);
            },
            ProgressForm::Bare);
    }

    void updateItem(const activity::MSG_ACTIVITY_ONREWARD_RESP& reply) override {
        if (this->reader() && this->reader()->findRule(reply.index())) drawUI();
    }

    /// Whichever ranking came last, as the page does not ask which board a reply answers.
    void onMessage(const Inbound& message) override {
        if (const auto* ranking = message.success<ranking::MSG_RANKING_INFO_RESP>()) m_ranking = *ranking;
    }

    void showRank() {
        const auto source = g_tab<TAB_Source>(kRankingSource);
        const int level = source ? source->NeedPlayerLv : 0;
        if (g_player.lv < level) return g_showTipsById(kOpensAtLevel, {level});
        g_openDlgWithName(route::UIActivityTitleGoldRank, {.reader = m_ranking, .rankType = kSelf.rankType});
    }

    void showRewards() {
        const ActivityRecord* record = this->reader();
        std::vector<activity::ActivityRule> bands;
        if (record) bands.assign(record->rankBands().begin(), record->rankBands().end());
        g_openDlgWithName(route::UIActivityTitleGoldReward, {.rank = std::move(bands), .reader = m_ranking});
    }

    std::vector<size_t> m_order;
    std::optional<ranking::MSG_RANKING_INFO_RESP> m_ranking;
};

const RegisterScreen<UIActivityTitleRanking<route::UIActivityTitleGold>> goldTouch;
const RegisterScreen<UIActivityTitleRanking<route::UIActivityTitleExp>> dispatch;
const RegisterScreen<UIActivityTitleRanking<route::UIActivityTitleSpeed>> fastBattle;
const RegisterScreen<UIActivityTitleRanking<route::UIActivityTitleRisk>> maze;
const RegisterScreen<UIActivityTitleRanking<route::UIActivityTitleMaze>> rift;

}  // namespace
}  // namespace tarn
