// The dispatch missions: claimable, available and running ones, the risk value that starting them costs, speed-ups,
// claims one by one or all at once, and a refresh of the list. The list is the adventure cache's; the board only
// counts down the running ones and sends what the player asks.
#include "adventure/AdventureCache.h"
#include "adventure/dispatch/DispatchRules.h"
#include "base/Error.h"
#include "base/Format.h"
#include "cache/ItemCache.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/rules/Drops.h"
#include "data/rules/Items.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "net/NetWorkManager.h"
#include "proto/adventure.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/adventure.h"
#include "screens/routes/idle.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kNotYet{161};
constexpr TextId kShort{312};
constexpr TextId kAskBeforeRefresh{772};
constexpr TextId kStarted{967};
constexpr TextId kNothingToClaim{1030};
// The first of six consecutive texts, one for each quality from 0 to 5.
constexpr TextId kQualityNames{1824};
constexpr TextId kDispatchCaption{5080};
constexpr TextId kClaimCaption{5081};
constexpr TextId kRefreshCaption{5082};
constexpr TextId kClaimAllCaption{5083};
constexpr TextId kPrivilegeCaption{5094};
constexpr RuleId kDispatchRules{14};
constexpr int64_t kRiskCeiling = 20000;
constexpr int kTicket = 1006;
constexpr int kDiamond = 8002;
// The quality from which an available mission makes a refresh ask first.
constexpr int kGoodQuality = 3;

// An item without a table row gives an empty path.
std::string iconOfItem(int item) {
    const auto row = g_tab<TAB_Item>(item);
    return row ? itemIconPath(*row) : std::string();
}

class UIRisks final : public Screen<route::UIRisks> {
    // What the countdown needs of a running row, so that it can be updated without rebuilding the
    // list. Times are in seconds, and duration is kept at 1 or more because the progress divides
    // by it.
    struct Running {
        Handle<Label> label;
        Handle<ProgressBar> bar;
        int64_t endTime = 0;
        int64_t duration = 1;
    };

    void onInit() override {
        createNode();
        m_rowModel = widget("Panel_get_item");
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_rule",
                                      [] { g_openDlgWithName(route::UIRule, {.rule = kDispatchRules}); });
        addTouchEventListenerWithType("Button_privilege", [] { g_showTipsById(kNotYet); }, {.text = kPrivilegeCaption});
        addTouchEventListenerWithType("Button_refresh", [this] { refresh(); }, {.text = kRefreshCaption});
        addTouchEventListenerWithType("Button_refresh_cost", [this] { refresh(); }, {.text = kRefreshCaption});
        addTouchEventListenerWithType("Button_oneclick", [] { oneKey(); }, {.text = kClaimAllCaption});
        // Stays hidden until updateItem draws a claimable mission, which shows it.
        widget("Button_oneclick").setVisible(false);
        widget("Panel_privilege").setVisible(false);
        widget("Image_no_list").setVisible(false);
        addReddot(widget("Button_oneclick"), {.predicate = kDispatchRedDot});
        // The reply arrives later in onMessage and redraws everything; until then the two calls
        // below show what the cache already holds.
        NetWorkManager::sendMsg(msg::MSGID_ADVENTURE_LIST_REQ);
        drawUI();
        setList();
    }

    // Rebuilds every row from the cache. The countdown entries are dropped together with the rows
    // they point to, and updateItem adds them again for the missions that are running.
    void setList() {
        auto& list = widget<ListView>("ListView_task");
        list.removeAllItems();
        m_running.clear();
        const std::vector<DispatchMission> board = boardOrder(*AdventureCache::AdventureList());
        widget("Image_no_list").setVisible(board.empty());
        for (const DispatchMission& mission : board) {
            Widget& row = list.addClone(*m_rowModel);
            row.setVisible(true);
            updateItem(row, mission);
        }
        showReddot();
    }

    void updateItem(Widget& row, const DispatchMission& mission) {
        // A mission unknown to the table is reported and its row hidden before any handler is
        // attached, so the handlers below can count on a table row.
        const auto kind = g_tab<TAB_AdventureMission>(mission.configid);
        if (!kind) {
            row.setVisible(false);
            return reportError(fmt::format("no dispatch mission {}", mission.configid));
        }
        // Pictures are numbered from 1 and names from 0: quality 3 takes ui_risk_4.png and text
        // 1827. The clamp keeps an odd table value within the six that exist.
        const int quality = std::clamp(kind->Quality, 0, 5);
        row.get<Image>("Image_task").setPicture(fmt::format("ui_risk_{}.png", quality + 1));
        row.get<Label>("Text_name")
            .setText(
                fmt::format("{}【{}】", kind->s_Name, g_getStrById(TextId{static_cast<int>(kQualityNames) + quality})));
        std::vector<IconSpec> rewards;
        // The icons come from the drop table at its least amounts, not from the reward held in the
        // mission.
        for (const ItemCount& drop : g_getRewardByDropId(kind->Reward, DropAmount::Least))
            rewards.push_back(iconOf(drop));
        showIconRow(row.get("ListView_reward"), rewards, {.side = 72, .centered = false});

        const MissionState state = missionState(mission);
        // Each part is set for every state, shown or hidden, because all rows are clones of one
        // model and nothing else decides which parts a state shows.
        row.get("Panel_cost").setVisible(state == MissionState::Available);
        row.get("Button_takeover").setVisible(state == MissionState::Available);
        row.get("Panel_time").setVisible(state == MissionState::Running);
        row.get("Button_speed").setVisible(state == MissionState::Running);
        row.get("Button_get").setVisible(state == MissionState::Claimable);
        switch (state) {
            case MissionState::Available: {
                row.get<Image>("Image_cost").setPicture(iconOfItem(kind->u_NeedAdventure.id));
                row.get<Label>("Text_cost").setText(g_getBigNumString(kind->u_NeedAdventure.count));
                // The handler holds its own copy of the mission, as the board it comes from is
                // local to setList and is gone by the time of a press.
                addTouchEventListenerWithType(row.get<Widget>("Button_takeover"),
                                              [this, mission] { takeover(mission); }, {.text = kDispatchCaption});
                break;
            }
            case MissionState::Running: {
                // The table gives the length in hours: 3 becomes 10800 seconds, which is the unit
                // of the server's clock.
                const int64_t duration = int64_t{kind->LastTime} * 3600;
                const int64_t endTime = mission.starttime + duration;
                m_running.push_back({row.get<Label>("Text_time"), row.get<ProgressBar>("LoadingBar_time"), endTime,
                                     std::max<int64_t>(duration, 1)});
                // This price is that of the moment of drawing. The countdown does not touch it, so
                // it can stand while hours pass; speed works it out again on the press.
                const auto price = speedUpPrice(kind->u_SpeedUp, endTime - g_server_time());
                if (price) {
                    row.get<Image>("Image_speed").setPicture(iconOfItem(price->id));
                    row.get<Label>("Text_speed").setText(std::to_string(price->count));
                }
                addTouchEventListenerWithType(
                    row.get<Widget>("Button_speed"),
                    [id = mission.id, endTime, configid = mission.configid] { speed(id, configid, endTime); });
                break;
            }
            case MissionState::Claimable: {
                Widget& claim = row.get<Widget>("Button_get");
                addTouchEventListenerWithType(claim, [id = mission.id] { claimIds({id}); }, {.text = kClaimCaption});
                addReddot(claim, {.predicate = [id = mission.id] { return AdventureCache::reddotRisksStage(id); }});
                widget("Button_oneclick").setVisible(true);
                break;
            }
        }
        // Fills in the time and bar of a new running row at once, rather than leaving the model's
        // contents until the next frame.
        countDown();
    }

    void update(float) override {
        // The hero selection takes the board's place while it is open; the board comes back with its reply.
        root().setVisible(!isScreenOpen(route::UIRisksDispatch));
        countDown();
    }

    /// Only the running rows change between replies; one whose time is up waits at zero for the server.
    void countDown() {
        // The clock is read once, so all rows count from the same second.
        const int64_t now = g_server_time();
        for (const Running& running : m_running) {
            const int64_t left = running.endTime - now;
            // The handles are tested because a widget may be gone before its entry is.
            if (running.label) running.label->setText(g_getLeaveTimeH(std::max<int64_t>(left, 0)));
            // The bar fills as time passes: with 2700 of 10800 seconds left it stands at 75
            // percent. Overdue missions stay at 100, and a start that lies ahead of the clock
            // stays at 0.
            if (running.bar)
                running.bar->setPercent(static_cast<float>(
                    100.0 *
                    std::clamp(1.0 - static_cast<double>(left) / static_cast<double>(running.duration), 0.0, 1.0)));
        }
    }

    // Only checks that the player can pay and opens the hero selection; no request is sent and
    // nothing is spent here.
    void takeover(const DispatchMission& mission) {
        // Used without a test, since updateItem attaches this handler only to missions that have a
        // table row.
        const auto kind = g_tab<TAB_AdventureMission>(mission.configid);
        const ItemCount cost = kind->u_NeedAdventure;
        if (ItemCache::getItemCount(cost.id) < cost.count) {
            const auto item = g_tab<TAB_Item>(cost.id);
            return g_showTipsById(kShort, {item ? item->s_Name : std::string_view()});
        }
        g_openDlgWithName(route::UIRisksDispatch, {.id = mission.id, .configid = mission.configid});
    }

    // Takes the end time rather than a price, so that the cost is judged by the hours left at the
    // press. With three hours left at the drawing and under two at the press, a later entry of the
    // list applies.
    static void speed(uint64_t id, int configid, int64_t endTime) {
        const auto kind = g_tab<TAB_AdventureMission>(configid);
        const auto price = kind ? speedUpPrice(kind->u_SpeedUp, endTime - g_server_time()) : std::nullopt;
        // Only a known price above zero can stop the request. A mission without price entries, or
        // with a free one, is sent straight on.
        if (price && price->count > 0 && ItemCache::getItemCount(price->id) < price->count)
            return g_showItemNotEnough(price->id);
        adventure::MSG_ADVENTURE_SPEEDUP_REQ request;
        request.set_id(id);
        NetWorkManager::sendMsg(request);
    }

    static void claimIds(const std::vector<uint64_t>& ids) {
        adventure::MSG_ADVENTURE_AWARD_REQ request;
        for (const uint64_t id : ids) request.add_id(id);
        NetWorkManager::sendMsg(request);
    }

    // Collects by the cache's complete flag, the same one that makes a row claimable, and answers
    // with a tip instead of sending a request without ids.
    static void oneKey() {
        std::vector<uint64_t> ids;
        for (const DispatchMission& mission : *AdventureCache::AdventureList()) {
            if (mission.complete) ids.push_back(mission.id);
        }
        if (ids.empty()) return g_showTipsById(kNothingToClaim);
        claimIds(ids);
    }

    // Asks first only when an available mission reaches quality 3. Running and claimable missions
    // do not count, nor does one without a known quality, which is taken as 0.
    void refresh() {
        const auto& missions = *AdventureCache::AdventureList();
        const bool good = std::ranges::any_of(missions, [](const DispatchMission& mission) {
            return missionState(mission) == MissionState::Available && mission.Quality.value_or(0) >= kGoodQuality;
        });
        if (!good) return sureReset();
        g_openDlgWithName(
            route::UISureAgain,
            {.text = std::string(g_getStrById(kAskBeforeRefresh)), .rich = true, .onOk = [self = whileOpen(*this)] {
                 if (self) self->sureReset();
             }});
    }

    /// Before the first list has told the free refreshes, a refresh is taken to be a paid one.
    static void sureReset() {
        // With a free refresh left the diamonds are not looked at. The same request goes out for a
        // free and a paid refresh, so the message itself does not say which one is meant.
        const int free = AdventureCache::refreshCount().value_or(0);
        if (free <= 0 && ItemCache::getItemCount(kDiamond) < tunable(Tunable::DispatchRefreshDiamonds))
            return g_showItemNotEnough(kDiamond);
        NetWorkManager::sendMsg(msg::MSGID_ADVENTURE_RENOVAT_REQ);
    }

    // Shows one of two buttons, which both lead to refresh, and puts the price and the amount held
    // in the matching item: one ticket while free refreshes are left, else the tunable number of
    // diamonds.
    void drawUI() {
        const bool free = AdventureCache::refreshCount().value_or(0) > 0;
        widget("Button_refresh").setVisible(free);
        widget("Button_refresh_cost").setVisible(!free);
        const int item = free ? kTicket : kDiamond;
        widget<Image>("Image_price").setPicture(iconOfItem(item));
        widget<Image>("Image_held").setPicture(iconOfItem(item));
        widget<Label>("Text_price").setText(std::to_string(free ? 1 : tunable(Tunable::DispatchRefreshDiamonds)));
        widget<Label>("Text_held").setText(g_getBigNumString(ItemCache::getItemCount(item)));
    }

    // The ceiling only scales the display and does not cap the amount: 5000 fills a quarter of the
    // bar, while 25000 reads 25000/20000 with the bar full.
    void updateCenterBoard() {
        const int64_t risk = ItemCache::getItemCount(itemId::kRiskValue);
        widget<Label>("Text_risk").setText(fmt::format("{}/{}", risk, kRiskCeiling));
        widget<ProgressBar>("LoadingBar_risk")
            .setPercent(static_cast<float>(std::clamp(100.0 * static_cast<double>(risk) / kRiskCeiling, 0.0, 100.0)));
    }

    // The risk value is redrawn on every message, whatever it is, because the item count may have
    // changed with it. The branches after that each rebuild the list from the cache, except the
    // last.
    void onMessage(const Inbound& message) override {
        updateCenterBoard();
        // Only these two replies also redraw the refresh buttons and their price.
        if (message.success<adventure::MSG_ADVENTURE_LIST_RESP>() ||
            message.success<adventure::MSG_ADVENTURE_RENOVAT_RESP>()) {
            drawUI();
            return setList();
        }
        if (const auto* claimed = message.success<adventure::MSG_ADVENTURE_AWARD_RESP>()) {
            // The cache has let the claimed missions go.
            g_openDlgWithName(route::UIReward, {toRewards(claimed->award())});
            return setList();
        }
        if (message.success<adventure::MSG_ADVENTURE_START_RESP>()) {
            g_showTipsById(kStarted);
            return setList();
        }
        // A speed-up is followed at once by a claim of the same mission, with the id taken from
        // the reply. The list is left alone here and is rebuilt when the claim's reply comes in.
        if (const auto* hurried = message.success<adventure::MSG_ADVENTURE_SPEEDUP_RESP>()) claimIds({hurried->id()});
    }

    /// Taken before any row is cloned from it, as the rows bear its name.
    Handle<Widget> m_rowModel;
    // Matches the rows now in the list: cleared and refilled by setList, read by countDown on
    // every frame.
    std::vector<Running> m_running;
};

const RegisterScreen<UIRisks> registration;

}  // namespace
}  // namespace tarn
