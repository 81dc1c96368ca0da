// The eight-day login: a gift a login day, claimed in order by tapping the day, each day featuring a hero. The day
// after the last reached counts down to midnight on the device's clock, and becomes due then without a refresh.
#include "activities/model/ActivityCache.h"
#include "activities/pages/ActivityPage.h"
#include "activities/rules/FirstDays.h"
#include "activities/rules/RuleStates.h"
#include "base/Calendar.h"
#include "base/Clock.h"
#include "base/Format.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/tables/ActivityTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "platform/FileSystem.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/Tutorial.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/framework.h"
#include "screens/routes/heroes.h"
#include "screens/text/Amounts.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
/// The banner with the featured hero's name; a hero without a banner of its own shows the page's general one.
std::string heroBanner(int picture) {
    std::string banner = fmt::format("res/icon/UIActivity/activtiy_eight_{}.png", picture);
    if (FileSystem::current().exists(banner)) return banner;
    return "res/icon/UIActivity/activtiy_eight_0.png";
}

constexpr TextId kClaimable{138};
constexpr TextId kDay{1093};
constexpr TextId kDaysUntil{1683};
constexpr TextId kEveryDay{1422};
constexpr TextId kClaimEarlierFirst{741};
constexpr TextId kDetails{3507};
constexpr int kDayCells = 8;

bool isDue(const activity::ActivityRule& rule) {
    return ruleStateOf(rule) == RuleState::Claimable;
}

/// Seconds from now to the end of today, on the device's clock.
int64_t secondsToMidnight() {
    const int64_t now = Clock::current().nowSeconds();
    const LocalTime today = localTime(now);
    return 86399 - (today.hour * 3600 + today.minute * 60 + today.second);
}

class UIActivityEight final : public ActivityPage<route::UIActivityEight> {
    void uiInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_details", [this] { showDetails(); }, {.text = kDetails});
        m_dayModel = Handle<Widget>(widget("Panel_goods"));  // its clones take its name
    }

    void drawUI() override {
        m_rules = rulesToday();
        m_claimDay = eightDayClaimDay(m_rules);
        m_nextDay = eightDayNextDay(m_rules);
        m_countdown = {};
        for (int position = 0; position < std::min(m_rules.size(), kDayCells); ++position) {
            drawDay(position, m_rules.Get(position));
        }
        for (int position = 0; position < m_rules.size(); ++position) {
            if (m_rules.Get(position).index() == m_claimDay) selectDay(static_cast<size_t>(position), false);
        }
    }

    void drawDay(int position, const activity::ActivityRule& rule) {
        const int day = position + 1;
        Widget& slot = widget(fmt::format("Panel_days_{}", day));
        slot.removeAllChildren();
        Widget& cell = clone(*m_dayModel);
        cell.setVisible(true);
        cell.setPosition({0, 0});
        slot.addChild(cell);
        const bool claimed = rule.rewardstatus() != 0;
        const activity::ActivityReward* gift = rule.award().empty() ? nullptr : &rule.award(0);
        const auto item = gift ? g_tab<TAB_Item>(static_cast<int>(gift->configid())) : RowRef<TAB_Item>();
        cell.get<Label>("Text_name")
            .setText(isDue(rule) ? g_getStrById(kClaimable)
                     : item      ? item->s_Name
                                 : std::string_view());
        if (gift) {
            const ItemCount goods{static_cast<int>(gift->configid()), gift->count()};
            Widget& icon = cell.get<Widget>("Panel_item");
            // On the day to claim, a tap claims rather than shows the gift.
            if (rule.index() == m_claimDay && !claimed) {
                showIcon(icon, iconOf(goods));
            } else {
                showItem(icon, iconOf(goods));
            }
        }
        cell.get("Image_gets").setVisible(claimed);
        cell.get<Label>("Text_days").setText(formatText(g_getStrById(kDay), day));
        const bool counting = m_nextDay && rule.index() == *m_nextDay;
        const bool later = m_nextDay && rule.index() > *m_nextDay;
        cell.get("Image_days").setVisible(!counting);
        cell.get("Image_times_last").setVisible(counting);
        if (counting) m_countdown = Handle<Label>(cell.get<Label>("Text__times_last"));
        if (later) {
            cell.get<Label>("Text_days")
                .setText(formatText(g_getStrById(kDaysUntil), static_cast<int64_t>(rule.index()) - *m_nextDay + 1));
        }
        Node& effect = cell.get("Panel_effect");
        if (const auto row = g_tab<TAB_ActivityEightdays>(day); row && row->effect > 0) {
            g_playUIeffect(row->effect, {.animation = "animation", .loop = Loop::Forever}).centerIn(effect);
        }
        addTouchEventListenerWithType(cell, [this, position] { selectDay(static_cast<size_t>(position), true); },
                                      {.pressScale = 1});
    }

    /// The record's rules, with the login of a day that began while the page was open counted until the server counts
    /// it too.
    ActivityRecord::Rules rulesToday() const {
        ActivityRecord::Rules rules = reader()->rules();
        const bool serverCounted = !rules.empty() && rules.Get(0).progress() != m_progressAtRollover;
        if (m_rolledOver && !serverCounted) {
            for (auto& rule : rules) rule.set_progress(rule.progress() + 1);
        }
        return rules;
    }

    void selectDay(size_t position, bool tapped) {
        if (position >= static_cast<size_t>(m_rules.size())) return;
        const activity::ActivityRule* rule = &m_rules.Get(static_cast<int>(position));
        if (rule->index() > m_claimDay && isDue(*rule)) {
            g_showTipsById(kClaimEarlierFirst);
            if (tapped) reportTapToTutorial();
            return;
        }
        if (tapped && rule->index() == m_claimDay && rule->rewardstatus() == 0 && isDue(*rule)) claim(rule->index());
        widget<Label>("Text_everyday").setText(formatText(g_getStrById(kEveryDay), conditionAt(*rule, 3).value_or(0)));
        widget<Label>("Text_type").setText(rule->describe());
        const int heroId = static_cast<int>(conditionAt(*rule, 5).value_or(0));
        const int star = static_cast<int>(conditionAt(*rule, 4).value_or(0));
        const auto model = LocalData::getHeroBaseInfo(heroId, star);
        m_shown = model ? std::optional(route::HeroKindArgs{heroId, star}) : std::nullopt;
        widget("Button_details").setVisible(static_cast<bool>(model));
        const int picture = model ? model->PictureID : heroId;
        widget<Image>("Image_days_hero").setPicture(fmt::format("res/icon/HeroSee/herosee_{}.png", picture));
        widget<Image>("Image_days").setPicture(heroBanner(picture));
        if (tapped) reportTapToTutorial();
    }

    /// A tutorial step that waits for this tap ends.
    static void reportTapToTutorial() {
        if (isScreenOpen(route::UIGuildTask)) Tutorial::current().g_checkLearnTaskEnd(true);
    }

    void claim(uint32_t index) {
        const auto request = claimRequest(index);
        sendOnce(request, [](const activity::MSG_ACTIVITY_ONREWARD_RESP&) {});
    }

    /// The claimed day has its new status in the model already.
    void updateItem(const activity::MSG_ACTIVITY_ONREWARD_RESP&) override {
        if (reader()) drawUI();
    }

    void showDetails() {
        if (m_shown) g_openDlgWithName(route::UIHandbook, {*m_shown, {*m_shown}, true});
    }

    /// The count goes on towards the next midnight after the first, which alone makes a day due.
    void update(float) override {
        if (!m_countdown) return;
        const int today = localTime(Clock::current().nowSeconds()).dayOfYear;
        if (m_day == 0) m_day = today;
        if (today != m_day) {
            m_day = today;
            if (!m_rolledOver && reader()) {
                // A new login day: the next day becomes due without a word from the server.
                m_rolledOver = true;
                m_progressAtRollover = reader()->rules().empty() ? 0 : reader()->rules().Get(0).progress();
                drawUI();
            }
        }
        if (m_countdown) m_countdown->setText(g_getLeaveTimeH(secondsToMidnight()));
    }

    Handle<Widget> m_dayModel;
    uint32_t m_claimDay = 1;
    std::optional<uint32_t> m_nextDay;
    Handle<Label> m_countdown;
    std::optional<route::HeroKindArgs> m_shown;
    int m_day = 0;
    bool m_rolledOver = false;
    int64_t m_progressAtRollover = 0;
    ActivityRecord::Rules m_rules;
};

const RegisterScreen<UIActivityEight> registration;

}  // namespace
}  // namespace tarn
