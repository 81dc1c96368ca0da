/*
 * Shows the state of the endless trial's run over the battle screen and lets the player claim a
 * milestone or give the run up. refresh() redraws everything from AdventureCache and g_player, and
 * EndlessTrialMode calls it when a battle is shown and when a reward or plan reply arrives.
 * drawPassReward() leaves its verdict in m_claimable, which claim() reads at the tap. Claiming and
 * giving up only send requests; what they bring comes back through EndlessTrialMode::onMessage.
 */
#include "adventure/trial/TrialRunPanel.h"

#include <map>

#include "adventure/AdventureCache.h"
#include "adventure/trial/TrialRun.h"
#include "base/Format.h"
#include "cache/PlayerRecord.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/Drops.h"
#include "data/tables/MilestoneTable.h"
#include "data/tables/SkillTables.h"
#include "data/tables/TrialTables.h"
#include "engine/widgets/Label.h"
#include "net/NetWorkManager.h"
#include "proto/player.pb.h"
#include "screens/LayoutLoading.h"
#include "screens/Navigation.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/widgets.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kLevel{614};
constexpr TextId kSkill{615};
constexpr TextId kNoSkill{517};
constexpr TextId kRewardsFrom{617};
constexpr TextId kClaimable{138};
constexpr TextId kLevelsToGo{4787};  // 337 is the skill popup's kind label
constexpr TextId kLeaveQuestion{605};
constexpr TextId kStay{4788};  // 606 is the login's empty-field tip
constexpr TextId kLeave{607};
constexpr TextId kLeaveCaption{4783};
constexpr int kRewardSlots = 3;
constexpr int kClaimEffect = 26;
}  // namespace

TrialRunPanel::TrialRunPanel() : m_layout(loadLayout("ccs/TrialRunPanel.xml")) {
    // EndlessTrialMode looks the panel up by this name; under another one its refreshes would
    // silently stop.
    setName("TrialRunPanel");
    setSize(m_layout->size());
    addChild(*m_layout);
    addTouchEventListenerWithType(get<Widget>("Button_fight_close"), [this] { leave(); }, {.text = kLeaveCaption});
    addTouchEventListenerWithType(get<Widget>("Panel_item"), [this] { claim(); });
    refresh();
}

void TrialRunPanel::refresh() {
    const auto standing = AdventureCache::getCurchapterData();
    get("Panel_content").setVisible(standing.has_value() && AdventureCache::openData().ctype != 0);
    // Without a standing or an open line there is nothing to draw from; the content is already
    // hidden, and the labels keep their old text unseen.
    if (!standing || AdventureCache::openData().ctype == 0) return;
    const TrialLine& line = standing->line;
    // The run stands at the level to fight next, so the one before it is shown: 8 gives 7, and 1
    // gives 0. The subtraction is done in 64 bits because the lowest int would overflow.
    get<Label>("Text_adv_level")
        .setText(formatText(g_getStrById(kLevel), std::max<int64_t>(int64_t{line.curchapterid} - 1, 0)));

    const std::vector<int>& skills = AdventureCache::openData().skillids;
    const auto skill = skills.empty() ? RowRef<TAB_Skill>() : g_tab<TAB_Skill>(skills.front());
    get<Label>("Text_adv_buff")
        .setText(fmt::format("{}{}", g_getStrById(kSkill), skill ? skill->s_Name : g_getStrById(kNoSkill)));

    // Below the threshold the tip counts down to it: at level 15 with a threshold of 20 it is
    // given 5 and 20. From level 20 on, the rewards take its place.
    const bool before = line.curchapterid <= line.rewardchapterid;
    get("Panel_reward_tips").setVisible(before);
    get("Panel_adv_reward").setVisible(!before);
    get<Label>("Panel_reward_tips")
        .setText(formatText(g_getStrById(kRewardsFrom), int64_t{line.rewardchapterid} - line.curchapterid,
                            line.rewardchapterid));
    if (!before) drawRewards(line.ctype, line.curchapterid, line.rewardchapterid);
    drawPassReward(line.ctype);
}

void TrialRunPanel::drawRewards(int line, int level, int threshold) {
    // Keyed by item, so drops of the same item from several levels add up in one slot. The map
    // runs in ascending item id, so with more than three items those with the lowest ids are
    // shown.
    std::map<int, int64_t> totals;
    // The levels of a line are numbered from 1 with no gap: a level from the wire past its last adds nothing.
    const int last = std::min(level, AdventureCache::getcmaxchapterid(line));
    // A threshold of zero or less starts at level 1, so the loop never runs over more levels than
    // the line has.
    for (int each = std::max(threshold, 1); each <= last; ++each) {
        const auto row = LocalData::getEndlessLevelData(line, each);
        if (!row) continue;
        for (const TAB_Drop& drop : dropRows(row->EveryDayReward)) totals[drop.DropItemID] += drop.MaxDropNum;
    }
    auto total = totals.begin();
    for (int slot = 1; slot <= kRewardSlots; ++slot) {
        Widget& cell = get<Widget>(fmt::format("Panel_reward_{}", slot));
        // Slots left over once the totals run out are hidden, which also clears what an earlier
        // refresh drew there.
        cell.setVisible(total != totals.end());
        if (total == totals.end()) continue;
        showIcon(cell, {.configid = total->first, .count = total->second});
        ++total;
    }
}

void TrialRunPanel::drawPassReward(int line) {
    const int planType = AdventureCache::planTypeOf(line);
    const Plan* plan = g_player.planOf(planType);
    // The milestone on offer is the one right after the last index in the plan. With no plan, or
    // no row after that index, next is empty and the whole part is hidden.
    const auto next = plan ? LocalData::getStageClearData(planType, plan->rewardindex + 1) : RowRef<TAB_StageClear>();
    Widget& part = get<Widget>("Panel_gift_time");
    part.setVisible(next && !next->u_Reward.empty());
    // Reset before the early return, so that a verdict from an earlier refresh cannot outlive the
    // milestone it was for.
    m_claimable = false;
    if (!next || next->u_Reward.empty()) return;
    m_claimable = plan->val >= next->Param;
    Node& effect = get("Panel_get_effect");
    // The effect loops forever and refresh() runs many times, so without this each pass would
    // stack another copy on top.
    effect.removeAllChildren();
    if (m_claimable) {
        get<Label>("Text_get").setText(g_getStrById(kClaimable));
        GameEffect::createEffect(EffectKind::uieffect, kClaimEffect,
                                 {.animation = "animation", .loop = Loop::Forever, .isRemove = false})
            .centerIn(effect);
    } else {
        // With Param 30 and a plan value of 27 the label is given 3.
        get<Label>("Text_get")
            .setText(formatText(g_getStrById(kLevelsToGo), std::max<int64_t>(next->Param - plan->val, 0)));
    }
    showIcon(get("Panel_item"), iconOf(next->u_Reward.front()));
}

void TrialRunPanel::claim() {
    if (!m_claimable) return;
    const auto standing = AdventureCache::getCurchapterData();
    if (!standing) return;
    // The plan is looked up again at the tap instead of being kept from the last draw. The index
    // sent is rewardindex + 1, the same milestone that drawPassReward() shows.
    const Plan* plan = g_player.planOf(AdventureCache::planTypeOf(standing->line.ctype));
    if (!plan) return;
    player::MSG_PLAYER_GETREWARD_REQ request;
    request.set_tid(static_cast<uint32_t>(plan->tid));
    request.set_rewardindex(static_cast<uint32_t>(plan->rewardindex + 1));
    NetWorkManager::sendMsg(request);
}

// Nothing is sent until the player confirms. giveUp() then asks the server to end the run, and its
// reply makes EndlessTrialMode keep the award and finish the battle.
void TrialRunPanel::leave() {
    g_openDlgWithName(route::UISureAgain, {.text = std::string(g_getStrById(kLeaveQuestion)),
                                           .rich = true,
                                           .onOk = [] { trialrun::giveUp(); },
                                           .okCaption = kLeave,
                                           .cancelCaption = kStay});
}

}  // namespace tarn
