/*
 * Fills a task's row from its rule and wires the buttons. fillRuleRow finds the rule in a record
 * and supplies a claim action that calls claimRule; fillTaskRow draws the row and lets the rule's
 * state decide which button shows. A claim only sends a request, so the row keeps its look until
 * it is filled again.
 */
#include "activities/events/TaskRows.h"

#include "activities/model/ActivityRecord.h"
#include "activities/rules/RuleStates.h"
#include "base/Format.h"
#include "data/Texts.h"
#include "data/tables/ActivityTables.h"
#include "engine/widgets/Label.h"
#include "net/NetWorkManager.h"
#include "screens/Navigation.h"
#include "screens/Wiring.h"
#include "screens/routes/guild.h"
#include "widgets/Jumps.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kProgress{1108};
constexpr TextId kClaim{126};
constexpr TextId kGo{150};

}  // namespace

std::vector<IconSpec> rewardIcons(const activity::ActivityRule& rule, size_t most) {
    std::vector<IconSpec> icons;
    for (const activity::ActivityReward& reward : rule.award()) {
        // Tested before adding, so a limit of 0 gives no icons.
        if (icons.size() == most) break;
        icons.push_back(iconOf(ItemCount{static_cast<int>(reward.configid()), reward.count()}));
    }
    return icons;
}

void fillTaskRow(Widget& row, const activity::ActivityRule& rule, TaskRowActions actions, ProgressForm form) {
    row.get<Label>("Text_mission").setText(rule.describe());
    // A rule without a first condition shows a target of 0, such as "3/0".
    const int64_t target = conditionAt(rule, 1).value_or(0);
    // A progress past its target is shown as it is.
    row.get<Label>("Text_progress")
        .setText(form == ProgressForm::Bare ? fmt::format("{}/{}", rule.progress(), target)
                                            : formatText(g_getStrById(kProgress), rule.progress(), target));
    showIconRow(row.get("ListView_item"), rewardIcons(rule), {.centered = false});

    // All three widgets are set from this one state, so at most one shows and a reused row keeps
    // no mark from its former rule.
    const RuleState state = ruleStateOf(rule);
    auto& claim = row.get<Widget>("Button_get");
    auto& go = row.get<Widget>("Button_go");
    row.get("Image_get").setVisible(state == RuleState::Claimed);
    claim.setVisible(state == RuleState::Claimable);
    go.setVisible(state == RuleState::NotYet);
    addTouchEventListenerWithType(claim, std::move(actions.claim), {.text = kClaim});
    addTouchEventListenerWithType(go, std::move(actions.go), {.text = kGo});
}

void fillRuleRow(Widget& row, const ActivityRecord* record, size_t position,
                 const std::function<void(uint32_t ruletype)>& go, ProgressForm form) {
    const activity::ActivityRule* rule = record ? record->rule(position) : nullptr;
    if (!rule) return;
    // The actions hold copies of the gmid, index and rule type, so a later press does not depend
    // on the record or the rule still being there.
    fillTaskRow(row, *rule,
                {.claim = [gmid = record->gmid(), index = rule->index()] { claimRule(gmid, index); },
                 .go = [go, ruletype = rule->ruletype()] { go(ruletype); }},
                form);
}

void claimRule(uint32_t gmid, uint32_t index, int64_t count) {
    activity::MSG_ACTIVITY_ONREWARD_REQ request;
    request.set_gmid(gmid);
    request.set_index(index);
    request.set_count(count);
    NetWorkManager::sendMsg(request);
}

void jumpForRuleType(uint32_t ruletype, const std::function<void()>& makeWay) {
    const auto jump = g_tab<TAB_ActivityJump>(ruletype);
    if (!jump) return;
    // The check comes before the test for the guild screen because a refusal can itself open that
    // screen. SentToGuilds alone is not enough: unless the screen is really open, the activity
    // screens stay.
    const JumpResult check = g_checkCanJump(jump->Jumpid);
    // The screen for joining a guild opens on the view layer, beneath the activity screens, which make way for it
    // once it is there.
    const bool sentToGuilds = check == JumpResult::SentToGuilds && isScreenOpen(route::UIGuildCreate);
    if (check != JumpResult::Allowed && !sentToGuilds) return;
    // Runs before the jump opens its target, so whatever it closes cannot include the new screen.
    if (makeWay) makeWay();
    if (check == JumpResult::Allowed) g_openUIBySouceType(jump->Jumpid);
}

}  // namespace tarn
