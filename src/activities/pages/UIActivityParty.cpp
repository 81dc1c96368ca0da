// The seven-day carnival: each day up to the carnival's own unlocks its tasks and special purchases, grouped under
// tabs, and a row of points chests that every claim moves along. A claim's reply is drawn here at once; the server's
// refresh that follows a request is then skipped once, so that it does not count the claim twice.
#include "activities/entry/ActivityDots.h"
#include "activities/events/TaskRows.h"
#include "activities/model/ActivityCache.h"
#include "activities/pages/ActivityPage.h"
#include "activities/rules/FirstDays.h"
#include "activities/rules/RuleStates.h"
#include "base/Format.h"
#include "base/KeptText.h"
#include "cache/PlayerCache.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/rules/Activities.h"
#include "data/rules/Items.h"
#include "data/tables/ActivityTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/widgets.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kDay{1093};
constexpr TextId kProgress{1108};
constexpr TextId kLimitLeft{969};
constexpr TextId kListPrice{1682};
constexpr TextId kVipNeeded{1685};
constexpr TextId kNotEnough{312};
constexpr TextId kDayLocked{1380};
constexpr TextId kTimeLeft{1508};
constexpr TextId kClaim{126};
constexpr TextId kGo{3501};
constexpr TextId kBuy{3508};
constexpr int kDays = 7;
/// A chest that can be opened, with a track for each chest picture: its box is 96 wide and stands 40 above its foot.
constexpr int kOpenableChest = 94;
constexpr float kChestEffectBox = 96;
constexpr float kChestEffectRise = 40;

// Works on its own copy of the rules, m_rules, so that updateItem can alter it ahead of the
// server. Chests, days and the shown list hold positions in that copy, which stay good until
// drawUI replaces it and sorts the positions again. Drawing runs from day to tab to list:
// chooseDay builds the tabs, chooseRule fills the list, and drawBox does the chests apart from
// both.
class UIActivityParty final : public ActivityPage<route::UIActivityParty> {
    void uiInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        m_chestModel = Handle<Widget>(widget("Panel_reward_btn"));  // its clones take its name
    }

    void drawUI() override {
        // Spends the flag that claim() raised: one drawing is skipped and the next goes through.
        if (std::exchange(m_notdraw, false)) return;
        m_rules = reader()->rules();
        m_openDay = reader()->detail() ? reader()->detail()->openday() : 0;
        // The old positions belong to the rules just replaced, so both groupings start empty.
        m_chests.clear();
        m_days.clear();
        for (int position = 0; position < m_rules.size(); ++position) {
            const auto& rule = m_rules.Get(position);
            if (isOfType(rule, RuleType::PointsChest)) {
                m_chests.push_back(static_cast<size_t>(position));
            } else {
                m_days[rule.subid()].push_back(static_cast<size_t>(position));
            }
        }
        for (uint32_t day = 1; day <= kDays; ++day) drawDayPanel(day);
        // Chosen only once, so later drawings keep the player's day. An open day of 3 picks day 3;
        // an open day of 9 is past the carnival and picks the highest day that has rules. An open
        // day of 0 picks nothing, and the next drawing tries again.
        if (m_chosenDay == 0 && !m_days.empty()) m_chosenDay = m_openDay > kDays ? m_days.rbegin()->first : m_openDay;
        // Going through chooseDay puts the list back on the day's first tab, whereas updateItem
        // calls chooseRule and keeps the tab on show.
        if (m_chosenDay > 0) chooseDay(m_chosenDay);
        drawBox();
    }

    void drawDayPanel(uint32_t day) {
        Widget& panel = widget(fmt::format("Panel_day_{}", day));
        const auto rules = m_days.find(day);
        panel.setVisible(rules != m_days.end());
        if (rules == m_days.end()) return;
        const bool locked = !isDayOpen(day, m_openDay);
        // A day enters m_days only together with a rule, so a day found there has a front().
        const auto& first = m_rules.Get(static_cast<int>(rules->second.front()));
        Widget& slot = panel.get<Widget>("Panel_itemreward");
        if (!first.award().empty()) {
            IconSpec preview = iconOf(ItemCount{static_cast<int>(first.award(0).configid()), 1});
            preview.count.reset();  // the kind of the day's gift, not how many
            showIcon(slot, preview).setGray(locked);
        }
        const std::string label = formatText(g_getStrById(kDay), day);
        panel.get<Label>("Text_days").setText(label);
        panel.get<Label>("Text_days_select").setText(label);
        addTouchEventListenerWithType(panel, [this, day] { chooseDay(day); }, {.pressScale = 1});
        // The predicate carries copies of the gmid and the day, so it needs nothing from the page
        // when it is asked.
        addReddot(panel, {.predicate = [gmid = gmid(), day](const RedDotQuery& query) {
                      return reddotSubidParty(gmid, day, query);
                  }});
        // Passed at each drawing of the panel, so a day that has since opened gets its dot back.
        setRedDotOff(panel, locked);
    }

    void chooseDay(uint32_t day) {
        if (!isDayOpen(day, m_openDay)) return g_showTipsById(kDayLocked);
        const auto rules = m_days.find(day);
        if (rules == m_days.end()) return;
        // Set before the tabs are built: their red dots copy the day, and rulesOfTab looks it up
        // with at(), which throws for a day without rules.
        m_chosenDay = day;
        for (uint32_t other = 1; other <= kDays; ++other) {
            Widget& panel = widget(fmt::format("Panel_day_{}", other));
            panel.get("Image_days_select").setVisible(other == day);
            panel.get("Text_days_select").setVisible(other == day);
            panel.get("Text_days").setVisible(other != day);
        }
        std::vector<int> types;
        for (const size_t position : rules->second) types.push_back(static_cast<int>(m_rules.Get(position).ruletype()));
        m_tabs = carnivalTabs(types);
        // Forgets the previous day's tab, so that updateItem redraws no tab if this day turns out
        // to have none.
        m_shownTab.reset();
        widget<ListView>("ListView_btn").removeAllItems();
        // All tabs go into one batch instead of being spread over frames, because chooseRule(0)
        // just below can mark only the cells that already exist. The maximum keeps the batch at 1
        // when there are no tabs.
        m_tabCells =
            g_createListViewItemWidth(widget<ListView>("ListView_btn"),
                                      {.model = widget("Panel_btn"),
                                       .count = m_tabs.size(),
                                       .fill = [this](Widget& cell, size_t index) { drawListTabItem(cell, index); },
                                       .cellsPerFrame = std::max<size_t>(1, m_tabs.size()),
                                       .entrance = CellEntrance::None});
        if (!m_tabs.empty()) chooseRule(0);
        showReddot();
    }

    void drawListTabItem(Widget& cell, size_t tab) {
        Widget& button = cell.get<Widget>("Button_btn");
        addTouchEventListenerWithType(button, [this, tab] { chooseRule(tab); });
        setCaption(button, m_tabs[tab]->s_Describe);
        const int classify = m_tabs[tab]->id;
        // The day can be copied here because choosing another day builds the tabs anew.
        addReddot(button, {.predicate = [gmid = gmid(), classify, day = m_chosenDay](const RedDotQuery& query) {
                      return reddotClassify(gmid, classify, day, query);
                  }});
    }

    /// The shown tab's rules, in the order that the list shows them.
    std::vector<size_t> rulesOfTab(size_t tab) const {
        std::vector<size_t> positions;
        for (const size_t position : m_days.at(m_chosenDay)) {
            // A rule whose type belongs to no tab is left out of the list.
            const auto group = carnivalTabOf(static_cast<int>(m_rules.Get(position).ruletype()));
            if (group && group->id == m_tabs[tab]->id) positions.push_back(position);
        }
        return carnivalRuleOrder(m_rules, positions);
    }

    // Serves both a tap on a tab and the redraw after a claim, so it rebuilds the list even when
    // the tab is the one already shown.
    void chooseRule(size_t tab) {
        if (tab >= m_tabs.size()) return;
        m_shownTab = tab;
        for (size_t other = 0; m_tabCells && other < m_tabCells->count(); ++other) {
            if (const auto cell = m_tabCells->cell(other)) drawTab(cell->get<Widget>("Button_btn"), other == tab);
        }
        // Must be filled before the list is created, as each cell looks up its rule in m_shown
        // when it is drawn.
        m_shown = rulesOfTab(tab);
        widget<ListView>("ListView_reward").removeAllItems();
        g_createListViewItem(widget<ListView>("ListView_reward"),
                             {.model = widget("Panel_rally"),
                              .count = m_shown.size(),
                              .fill = [this](Widget& cell, size_t index) { drawItem(cell, m_shown[index]); },
                              .entrance = CellEntrance::None});
    }

    void drawItem(Widget& cell, size_t position) {
        if (position >= static_cast<size_t>(m_rules.size())) return;
        const activity::ActivityRule& rule = m_rules.Get(static_cast<int>(position));
        cell.get<Label>("Text_mission").setText(rule.describe());
        cell.get<Label>("Text_progress")
            .setText(formatText(g_getStrById(kProgress), rule.progress(), conditionAt(rule, 1).value_or(0)));
        showItemRow(cell.get("ListView_item"), goodsOf(rule.award()), {.centered = false});
        Widget& get = cell.get<Widget>("Button_get");
        Widget& buy = cell.get<Widget>("Button_buy");
        Widget& go = cell.get<Widget>("Button_go");
        // Everything that depends on the state is hidden first, so each branch below only has to
        // show its own part. A purchase that specialPurchaseOf cannot read returns with all of it
        // still hidden.
        for (Node* hidden : {&cell.get("Image_get"), &cell.get("Panel_buy_front"), &cell.get("Text_des_buy"),
                             static_cast<Node*>(&get), static_cast<Node*>(&buy), static_cast<Node*>(&go)}) {
            hidden->setVisible(false);
        }
        if (isOfType(rule, RuleType::SpecialPurchase)) {
            const auto purchase = specialPurchaseOf(rule);
            if (!purchase) return;
            // With a limit of 3, a count of 2 still offers the purchase, and a count of 3 shows
            // the mark in its place.
            const bool soldOut = purchase->bought >= purchase->limit;
            cell.get("Image_get").setVisible(soldOut);
            buy.setVisible(!soldOut);
            cell.get("Panel_buy_front").setVisible(!soldOut);
            cell.get("Text_des_buy").setVisible(!soldOut);
            cell.get<Label>("Text_buy_num").setText(std::to_string(purchase->price));
            cell.get<Label>("Text_des_buy").setText(formatText(g_getStrById(kListPrice), purchase->listPrice));
            // Replaces the progress written above: the same label tells how many purchases are
            // left.
            cell.get<Label>("Text_progress").setText(formatText(g_getStrById(kLimitLeft), purchase->left()));
            addTouchEventListenerWithType(buy, [this, position] { btnGet(position); }, {.text = kBuy});
            return;
        }
        const RuleState state = ruleStateOf(rule);
        cell.get("Image_get").setVisible(state == RuleState::Claimed);
        get.setVisible(state == RuleState::Claimable);
        go.setVisible(state == RuleState::NotYet);
        addTouchEventListenerWithType(get, [this, position] { btnGet(position); }, {.text = kClaim});
        // Copied out because the rule is a reference into m_rules, which the next drawing may
        // replace before the button is tapped.
        const uint32_t type = rule.ruletype();
        addTouchEventListenerWithType(go, [this, type] { btnGoto(type); }, {.text = kGo});
    }

    // Only purchases are checked here, the VIP level before the diamonds. A price of 100 stops a
    // player with 99 and lets one with 100 through. A purchase stopped here never reaches claim(),
    // so no refresh is skipped for it.
    void btnGet(size_t position) {
        const activity::ActivityRule& rule = m_rules.Get(static_cast<int>(position));
        if (isOfType(rule, RuleType::SpecialPurchase)) {
            const auto purchase = specialPurchaseOf(rule);
            if (!purchase) return;
            if (g_player.vipLv < purchase->vipLevel) return g_showTipsById(kVipNeeded, {purchase->vipLevel});
            if (g_player.diamond < purchase->price) {
                const auto diamond = g_tab<TAB_Item>(itemId::kDiamond);
                return g_showTipsById(kNotEnough, {diamond ? diamond->s_Name : std::string_view()});
            }
        }
        claim(rule.index());
    }

    /// A claim or purchase: the refresh that follows it is not drawn, unless it is refused.
    void claim(uint32_t index) {
        const auto request = claimRequest(index);
        // Raised before the request goes out, so that the refresh cannot come ahead of it.
        m_notdraw = true;
        sendOnce(request, [self = whileOpen(*this)](const activity::MSG_ACTIVITY_ONREWARD_RESP& reply) {
            // Only a refusal needs handling: it lowers the flag so that the next refresh is drawn.
            // A success reaches updateItem through the model. The page may have closed before the
            // reply comes, hence the test of self.
            if (self && !succeeded(reply)) self->m_notdraw = false;
        });
    }

    void btnGoto(uint32_t ruleType) {
        // The page closes only from this callback, and only if it is still open by then.
        jumpForRuleType(ruleType, [self = whileOpen(*this)] {
            if (self) self->close();
        });
    }

    void drawBox() {
        Node& track = widget("Panel_long");
        // Cleared before the test for chests, so that those of an earlier drawing go even when the
        // new rules have none.
        track.removeAllChildren();
        if (m_chests.empty()) return;
        // The last chest sets the scale for the chests' places and for the bar, so the rules must
        // list the chests by rising threshold.
        const auto& last = m_rules.Get(static_cast<int>(m_chests.back()));
        const int64_t lastThreshold = conditionAt(last, 1).value_or(0);
        for (size_t chest = 0; chest < m_chests.size(); ++chest) {
            const size_t position = m_chests[chest];
            const auto& rule = m_rules.Get(static_cast<int>(position));
            // One number picks the closed picture, the open picture and the effect's animation, so
            // the three must be numbered alike.
            const int art = chestArt(chest, m_chests.size());
            Widget& cell = clone(*m_chestModel);
            cell.setVisible(true);
            track.addChild(cell);
            const int64_t threshold = conditionAt(rule, 1).value_or(0);
            const bool claimed = rule.rewardstatus() > 0;
            auto& image = cell.get<Image>("Image_box");
            image.setPicture(claimed ? fmt::format("res/icon/Box/box_open_{}.png", art)
                                     : fmt::format("res/icon/Box/box_{}.png", art));
            // A chest that can be opened rocks in its glow in place of its picture.
            if (!claimed && rule.progress() >= threshold) {
                image.setVisible(false);
                Widget& glow = cell.get<Widget>("Panel_get_effect");
                // Fits the effect to the picture: a picture 120 wide gives a scale of 1.25, which
                // puts the effect 50 below the middle of its panel.
                const float scale = image.size().width / kChestEffectBox;
                GameEffect::createEffect(
                    EffectKind::uieffect, kOpenableChest,
                    {.animation = fmt::format("box_{}", art), .loop = Loop::Forever, .isRemove = false})
                    .addTo(glow, {glow.size().width / 2, glow.size().height / 2 - kChestEffectRise * scale})
                    .setScale(scale);
            }
            cell.get<Label>("Text_box_num").setText(std::to_string(threshold));
            // Half the cell's width is taken off to centre the chest on its place: halfway along a
            // track 600 wide, a cell 80 wide is set at 260.
            cell.setPosition({chestPlace(threshold, lastThreshold) * track.size().width - cell.size().width / 2, 0});
            addTouchEventListenerWithType(cell.get<Widget>("Button_reward"),
                                          [this, position] { showBoxReward(position); });
        }
        // The last chest can speak for the whole row because updateItem raises the progress of
        // every chest together.
        widget<Label>("Text_num").setText(std::to_string(last.progress()));
        widget<ProgressBar>("LoadingBar_reward").setPercent(pointsPercent(last.progress(), lastThreshold));
    }

    void showBoxReward(size_t position) {
        const auto& rule = m_rules.Get(static_cast<int>(position));
        // The same test that makes a chest glow in drawBox; a chest that fails it opens the box
        // with an empty onClaim.
        const bool due = rule.rewardstatus() == 0 && rule.progress() >= conditionAt(rule, 1).value_or(0);
        g_openDlgWithName(route::UIRewardBox,
                          {.rewards = goodsOf(rule.award()),
                           .onClaim = due ? std::function<void()>([self = whileOpen(*this), index = rule.index()] {
                               // Claims by the rule's index, not its position, since the rules may
                               // be replaced while the reward box is open.
                               if (self) self->claim(index);
                           })
                                          : std::function<void()>()});
    }

    /// The reply is drawn at once: the rule's status, a purchase's count, and a point for every chest.
    void updateItem(const activity::MSG_ACTIVITY_ONREWARD_RESP& reply) override {
        for (const size_t position : m_shown) {
            auto& rule = *m_rules.Mutable(static_cast<int>(position));
            if (rule.index() != reply.index()) continue;
            rule.set_rewardstatus(reply.rewardstatus());
            // The size is checked because condition(3), the purchase's count, exists only from
            // four conditions on.
            if (isOfType(rule, RuleType::SpecialPurchase) && rule.condition_size() >= 4) {
                rule.set_condition(3, rule.condition(3) + 1);
            }
            break;
        }
        for (const size_t position : m_chests) {
            auto& chest = *m_rules.Mutable(static_cast<int>(position));
            if (chest.index() == reply.index()) chest.set_rewardstatus(reply.rewardstatus());
            // At 9 points a chest with a threshold of 10 is still shut; a claimed task brings it
            // to 10, and drawBox below makes it glow.
            chest.set_progress(chest.progress() + 1);
        }
        // Rebuilding the tab's list puts the rules in order again by their new status.
        if (m_shownTab) chooseRule(*m_shownTab);
        drawBox();
    }

    void update(float) override {
        // Once the activity has gone, the last text stays.
        if (const ActivityRecord* record = reader()) {
            widget<Label>("Text_1").setText(
                m_timeLeft.format(g_getStrById(kTimeLeft), g_getTimeLoadString(record->endTime())));
        }
    }

    Handle<Widget> m_chestModel;
    ActivityRecord::Rules m_rules;
    uint32_t m_openDay = 0;
    std::vector<size_t> m_chests;
    // Kept in day order, because drawUI takes the last key as the latest day.
    std::map<uint32_t, std::vector<size_t>> m_days;
    uint32_t m_chosenDay = 0;
    std::vector<RowRef<TAB_ActivityClassify>> m_tabs;
    Handle<StagedCells> m_tabCells;
    std::optional<size_t> m_shownTab;
    std::vector<size_t> m_shown;
    // True from a claim until one drawing has been skipped or the claim is refused.
    bool m_notdraw = false;
    KeptText m_timeLeft;
};

const RegisterScreen<UIActivityParty> registration;

}  // namespace
}  // namespace tarn
