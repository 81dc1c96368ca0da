/*
 * Connects one TAB_Instance row to the battle screen. openDungeonBattle wraps the row's id in a
 * mode, which then serves the enemy preview, the challenge request, the reading of the reply and
 * the description, looking the row up anew each time. The lineup handed to challenge is not put
 * into the request, which carries only the kind and the difficulty.
 */
#include "adventure/dungeons/DailyMode.h"

#include "base/Format.h"
#include "battle/Battles.h"
#include "battle/FightCache.h"
#include "data/Texts.h"
#include "data/tables/AdventureTables.h"
#include "net/Inbound.h"
#include "proto/instance.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/adventure.h"

namespace tarn {
namespace {
constexpr TextId kChallenge{179};
}  // namespace

std::optional<EnemyPreview> DailyMode::enemyPreview() const {
    const auto level = g_tab<TAB_Instance>(m_level);
    if (!level) return std::nullopt;
    return EnemyPreview::ofStage(level->s_Name, level->Formationid, level->u_Monster, level->FightValueRecommend);
}

void DailyMode::challenge(BattleHost&, const Lineup&) {
    const auto level = g_tab<TAB_Instance>(m_level);
    instance::MSG_INSTANCE_CHALLENGE_REQ request;
    request.set_instancetype(static_cast<instance::InstanceType>(level->Type));
    request.set_difficulty(static_cast<uint32_t>(level->Difficulty));
    FightCache::challenge(*this, request);
}

BattleOutcome DailyMode::readReply(const Inbound& reply) {
    const auto* fought = reply.success<instance::MSG_INSTANCE_CHALLENGE_RESP>();
    // Anything but a successful challenge reply is left to the base mode.
    if (!fought) return BattleMode::readReply(reply);
    return BattleOutcome::of(*fought);
}

std::string DailyMode::description(const Battle&, BattleEnding) const {
    const auto level = g_tab<TAB_Instance>(m_level);
    return level ? formatText(g_getStrById(kChallenge), level->s_Name) : std::string();
}

void openDungeonBattle(const TAB_Instance& level) {
    const int kind = level.Type;
    // The kind is copied out because onReturn runs long after the reference to the level may have
    // ended.
    openBattle({.mode = std::make_shared<DailyMode>(level.id),
                .onReturn = [kind] { g_openDlgWithName(route::UIAdventureDaily, {._type = kind}, Layer::_view); }});
}

}  // namespace tarn
