#include "adventure/trial/EndlessTrialMode.h"

#include <limits>

#include "adventure/AdventureCache.h"
#include "adventure/trial/TrialRun.h"
#include "adventure/trial/TrialRunPanel.h"
#include "battle/BattleHost.h"
#include "battle/playback/BattleRecord.h"
#include "data/LocalData.h"
#include "data/tables/TrialTables.h"
#include "net/Inbound.h"
#include "proto/infinitetrial.pb.h"
#include "proto/player.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/adventure.h"
#include "screens/routes/widgets.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {
constexpr float kLeaveSeconds = 0.5f;

/// The level to fight next, or, with a battle, the level that it fought: the run stands past a won one.
RowRef<TAB_EndlessLevel> levelOf(const Battle* battle = nullptr) {
    const auto standing = AdventureCache::getCurchapterData();
    if (!standing) return {};
    const int level = standing->line.curchapterid;
    // A level from the wire may be the lowest that there is, with none before it.
    if (battle && battle->record->won())
        return level > std::numeric_limits<int>::min() ? LocalData::getEndlessLevelData(standing->line.ctype, level - 1)
                                                       : RowRef<TAB_EndlessLevel>{};
    return LocalData::getEndlessLevelData(standing->line.ctype, level);
}
}  // namespace

int EndlessTrialMode::lineupType() const {
    return lineup::INFINITE;
}

std::optional<EnemyPreview> EndlessTrialMode::enemyPreview() const {
    const auto level = levelOf();
    if (!level) return std::nullopt;
    return EnemyPreview::ofStage(level->s_Name, level->Formationid, level->u_Monster);
}

void EndlessTrialMode::challenge(BattleHost&, const Lineup& lineup) {
    trialrun::begin(lineup);
}

BattleOutcome EndlessTrialMode::readReply(const Inbound& reply) {
    return BattleMode::readReply(reply);
}

std::string EndlessTrialMode::enemyName(const Battle& battle) const {
    const auto level = levelOf(&battle);
    return level ? std::string(level->s_Name) : BattleMode::enemyName(battle);
}

std::string EndlessTrialMode::description(const Battle& battle, BattleEnding) const {
    return enemyName(battle);
}

void EndlessTrialMode::onOpened(BattleHost& host) {
    host.modeLayer().add<TrialRunPanel>();
}

void EndlessTrialMode::onBattleShown(BattleHost& host, BattleArrival) {
    if (const Handle<TrialRunPanel> panel = host.modeLayer().find<TrialRunPanel>("TrialRunPanel")) panel->refresh();
}

void EndlessTrialMode::onMessage(BattleHost& host, const Inbound& message) {
    if (const auto* given = message.success<infinitetrial::MSG_INFINITETRIAL_CANCElCHALLENGE_RESP>()) {
        m_givenUp.emplace(given->award().begin(), given->award().end());
        host.finish();
        return;
    }
    if (const auto* claimed = message.success<player::MSG_PLAYER_GETREWARD_RESP>())
        g_openDlgWithName(route::UIReward, {toRewards(claimed->award())}, Layer::_border);
    if (message.is(msg::MSGID_PLAYER_GETREWARD_RESP, msg::MSGID_PLAYER_PLANUPDATE_RESP)) {
        if (const Handle<TrialRunPanel> panel = host.modeLayer().find<TrialRunPanel>("TrialRunPanel")) panel->refresh();
    }
}

void EndlessTrialMode::onRecordEnd(BattleHost& host) {
    const bool won = host.battle() && host.battle()->record->won();
    if (trialrun::goOnOnScreen(won)) return;
    const TrialLevelEnd level = trialrun::levelEnd(won);
    // Come back to a run whose last level has been fought meanwhile: the screen steps aside, and the battle stays for
    // the background to show its result.
    if (host.resumedPastTheEnd() && level.next > level.levels) {
        host.after(kLeaveSeconds, [self = Handle<BattleHost>(host)] {
            if (self) self->closeUI();
        });
        return;
    }
    host.finish();
}

bool EndlessTrialMode::continuesInBackground(const Battle& battle) {
    return trialrun::goOnInBackground(battle);
}

void EndlessTrialMode::showResult(const Battle& battle, BattleEnding ending) {
    const std::vector<item::Award> award = m_givenUp.value_or(battle.award);
    m_givenUp.reset();
    // A run that ends in the background with nothing to show opens nothing.
    if (award.empty() && ending == BattleEnding::InBackground) return;
    if (award.empty()) return void(g_openDlgWithName(route::UIAdventureTrial, {}, Layer::_view));
    g_openDlgWithName(route::UIAdventureTrialEnd, {.notes = battle.record->notes, .award = award});
}

}  // namespace tarn
