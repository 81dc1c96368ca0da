#include "localserver/role/Battles.h"

#include <map>
#include <string>

#include "localserver/core/World.h"
#include "localserver/role/Heroes.h"
#include "proto/artifact.pb.h"
#include "proto/hearten.pb.h"
#include "simulator/Simulator.h"

namespace tarn::server {
namespace {

constexpr uint64_t kBattlesKept = 30;

/// At the levels that the role has raised it to, or at the first ones.
template <class Owned>
std::optional<sim::Ally> allyOf(uint32_t configid, const Owned& owned) {
    if (configid == 0) return std::nullopt;
    sim::Ally ally{static_cast<int>(configid)};
    for (const auto& each : owned) {
        if (each.configid() != configid) continue;
        ally.level = std::max<int>(1, each.lv());
        ally.skillLevel = std::max<int>(1, each.skilllv());
    }
    return ally;
}

/// A newer battle takes the place of the oldest.
player::MSG_PLAYER_PLAY_RESP& placeOf(uint64_t battleId) {
    return World::current().store.record<player::MSG_PLAYER_PLAY_RESP>(std::to_string(battleId % kBattlesKept));
}

/// How a battle was fought, which fights it again the same way.
struct Recipe {
    sim::Team attackers;
    sim::Team defenders;
    int fightType = 0;
    uint64_t seed = 0;
};

/// The recipes of the battles that this world has fought since the server started. The world keeps the records of
/// its latest battles only, and one evening of a cup fights more than those, every one of which its records, bets
/// and brackets offer to replay: a record let go is fought again from its recipe when its replay is asked for.
std::map<uint64_t, Recipe>& recipes() {
    static std::map<std::string, std::map<uint64_t, Recipe>> byWorld;
    return byWorld[World::current().options.directory.string()];
}

}  // namespace

sim::Team teamOf(Role& role, lineup::LINEUPTYPE type) {
    const lineup::Lineup saved = lineupOf(role, type);
    sim::Team team{
        .id = role.player.id(),
        .name = role.player.name(),
        .formationid = static_cast<int>(saved.formationid()),
        .artifact = allyOf(saved.weaponid(), role.store.record<artifact::MSG_ARTIFACT_LIST_RESP>().artifact()),
        .companion = allyOf(saved.heartenid(), role.store.record<hearten::MSG_HEARTEN_LIST_RESP>().hearten())};
    for (int cell = 0; cell < saved.heroid_size(); ++cell) {
        const uint64_t id = saved.heroid(cell);
        if (role.heroes.contains(id)) team.fighters.push_back(sim::fighterOf(role.heroes.at(id), cell + 1));
    }
    require(!team.fighters.empty(), msg::ERR_LINEUP_NO_HERO);
    return team;
}

StageBattle::StageBattle(Role& role, const TAB_Level& stage)
    : attackers(teamOf(role)), defenders(sim::monsterTeam(stage.s_Name, stage.u_Monster, stage.Formationid)) {
    if (stage.ReinforcementId != 0) sim::reinforce(attackers, stage.ReinforcementId);
}

FoughtBattle fight(const sim::Team& attackers, const sim::Team& defenders, int fightType) {
    World& world = World::current();
    const uint64_t seed = world.random.next();
    FoughtBattle fought{.id = static_cast<uint64_t>(++world.store.number("battles.last")),
                        .data = sim::simulateBattle(attackers, defenders, fightType, seed)};
    player::MSG_PLAYER_PLAY_RESP& place = placeOf(fought.id);
    place.set_battleid(fought.id);
    *place.mutable_data() = fought.data;
    recipes()[fought.id] = {attackers, defenders, fightType, seed};
    return fought;
}

const battle::BattleData& recordedBattle(uint64_t id) {
    player::MSG_PLAYER_PLAY_RESP& place = placeOf(id);
    if (place.has_data() && place.battleid() == id) return place.data();
    const auto recipe = recipes().find(id);
    require(recipe != recipes().end(), msg::ERR_NOT_FOUND_BATTLE_DATA);
    const Recipe& how = recipe->second;
    place.set_battleid(id);
    *place.mutable_data() = sim::simulateBattle(how.attackers, how.defenders, how.fightType, how.seed);
    return place.data();
}

}  // namespace tarn::server
