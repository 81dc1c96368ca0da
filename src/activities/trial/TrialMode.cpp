/*
 * Connects one trial boss to the common battle flow: preview from the chapter's table row,
 * challenge request, reply, then result. The chapter is read from TrainingCache when the preview
 * is asked for, while the boss and its name are fixed at construction. Replies and results that
 * are not a trial win are left to BattleMode.
 */
#include "activities/trial/TrialMode.h"

#include "activities/trial/TrainingCache.h"
#include "activities/trial/TrialRules.h"
#include "battle/FightCache.h"
#include "proto/activity.pb.h"
#include "proto/lineup.pb.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/routes/widgets.h"
#include "widgets/Rewards.h"

namespace tarn {

int TrialMode::lineupType() const {
    return lineup::LIMITTEST;
}

/// The boss's lineup of the current chapter, on the chapter's formation.
std::optional<EnemyPreview> TrialMode::enemyPreview() const {
    const auto chapterId = TrainingCache::chapter();
    const auto chapter =
        chapterId ? g_tab<TAB_ExtremeTraining>(static_cast<int>(*chapterId)) : RowRef<TAB_ExtremeTraining>();
    // Without a chapter, its row or a lineup for the boss, the preview still carries the name.
    if (!chapter) return EnemyPreview{.name = m_enemy};
    const auto lineup = bossLineup(*chapter, m_boss);
    if (!lineup) return EnemyPreview{.name = m_enemy};
    return EnemyPreview::ofStage(m_enemy, chapter->Formationid, *lineup);
}

void TrialMode::challenge(BattleHost&, const Lineup&) {
    // The server fights with the saved lineup; the request names no hero.
    FightCache::challenge(*this, activity::MSG_ACTIVITY_EXTREMETRAINING_CHALLENGE_REQ());
}

BattleOutcome TrialMode::readReply(const Inbound& reply) {
    const auto* fought = reply.success<activity::MSG_ACTIVITY_EXTREMETRAINING_CHALLENGE_RESP>();
    // Anything but a successful trial challenge reply is read by the base class.
    if (!fought) return BattleMode::readReply(reply);
    return BattleOutcome::of(*fought);
}

std::string TrialMode::enemyName(const Battle& battle) const {
    // An empty name falls back to the one the base class finds.
    return m_enemy.empty() ? BattleMode::enemyName(battle) : m_enemy;
}

void TrialMode::showResult(const Battle& battle, BattleEnding ending) {
    if (!battle.record->won()) return BattleMode::showResult(battle, ending);
    // toRewards is given an AwardList, so the battle's awards are copied into one first.
    AwardList awards;
    for (const item::Award& award : battle.award) *awards.Add() = award;
    g_openDlgWithName(route::UIReward, {toRewards(awards)}, Layer::_border);
}

}  // namespace tarn
