// Dispatch missions: six rolled from TAB_AdventureMission by weight, each started with a party that meets its stars
// and races and pays its cost, finished by its hours or by a speed-up, and claimed for its drop. A refresh rolls the
// missions that are not under way again: free once a day, then for diamonds. There is no push when a mission ends:
// the next list says so.
#include <algorithm>
#include <optional>

#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "data/tables/AdventureTables.h"
#include "data/tables/HeroTables.h"
#include "localserver/core/Feature.h"
#include "localserver/core/World.h"
#include "localserver/role/Rewards.h"
#include "proto/adventure.pb.h"

namespace tarn::server {
namespace {
constexpr int kMissions = 6;
constexpr int kFreeRefreshes = 1;
constexpr int64_t kHour = 3600;
constexpr size_t kMostHeroes = 4;
/// The tutorial sends a new player on this one.
constexpr int kTutorialMission = 59;

adventure::MSG_ADVENTURE_LIST_RESP& boardOf(Role& role) {
    return role.store.record<adventure::MSG_ADVENTURE_LIST_RESP>("dispatch");
}

const TAB_AdventureMission& kindOf(const adventure::Adventure& mission) {
    const auto kind = g_tab<TAB_AdventureMission>(static_cast<int>(mission.configid()));
    require(static_cast<bool>(kind));
    return *kind;
}

int64_t endOf(const adventure::Adventure& mission) {
    return int64_t{mission.starttime()} + int64_t{kindOf(mission).LastTime} * kHour;
}

/// One of the kinds by weight; given a quality, one of that quality.
void roll(Role& role, adventure::Adventure& mission, std::optional<int> quality = {}) {
    const auto eligible = [&](const TAB_AdventureMission& kind) { return !quality || kind.Quality == *quality; };
    int64_t total = 0;
    for (const TAB_AdventureMission& kind : g_tabSrc<TAB_AdventureMission>()) total += eligible(kind) ? kind.Weight : 0;
    require(total > 0);
    int64_t at = World::current().random.between(0, static_cast<int>(total) - 1);
    for (const TAB_AdventureMission& kind : g_tabSrc<TAB_AdventureMission>()) {
        if (!eligible(kind) || (at -= kind.Weight) >= 0) continue;
        mission = {};
        mission.set_id(role.newInstanceId());
        mission.set_configid(static_cast<uint32_t>(kind.id));
        return;
    }
}

/// The board as it stands now: missions whose hours have passed are complete.
adventure::MSG_ADVENTURE_LIST_RESP& currentBoard(Role& role) {
    auto& board = boardOf(role);
    if (!role.store.number("dispatch.rolled")) {
        role.store.number("dispatch.rolled") = 1;
        role.store.number("dispatch.free") = kFreeRefreshes;
        // A newcomer's first board: the tutorial's mission and others of its quality, so that the board, listed by
        // quality, shows it first, where the tutorial points. A veteran's has long been rolled by weight.
        if (role.isVeteran()) {
            for (int n = 0; n < kMissions; ++n) roll(role, *board.add_adventure());
        } else {
            const int quality = g_tab<TAB_AdventureMission>(kTutorialMission)->Quality;
            for (int n = 0; n < kMissions; ++n) roll(role, *board.add_adventure(), quality);
            board.mutable_adventure(0)->set_configid(kTutorialMission);
        }
    }
    for (adventure::Adventure& mission : *board.mutable_adventure()) {
        if (mission.starttime() != 0 && World::now() >= endOf(mission)) mission.set_complete(1);
    }
    board.set_refreshcount(static_cast<uint32_t>(role.store.number("dispatch.free")));
    return board;
}

adventure::Adventure& missionOf(Role& role, uint64_t id) {
    auto& missions = *currentBoard(role).mutable_adventure();
    const auto found = std::ranges::find(missions, id, &adventure::Adventure::id);
    require(found != missions.end(), msg::ERR_INVAILD_REQUEST);
    return *found;
}

adventure::MSG_ADVENTURE_LIST_RESP list(Role& role) {
    return currentBoard(role);
}

adventure::MSG_ADVENTURE_RENOVAT_RESP refresh(Role& role) {
    auto& board = currentBoard(role);
    int64_t& free = role.store.number("dispatch.free");
    if (free > 0) {
        --free;
    } else {
        charge(role, {itemId::kDiamond, tunable(Tunable::DispatchRefreshDiamonds)});
    }
    for (adventure::Adventure& mission : *board.mutable_adventure()) {
        if (mission.starttime() == 0 && mission.complete() == 0) roll(role, mission);
    }
    adventure::MSG_ADVENTURE_RENOVAT_RESP reply;
    reply.set_refreshcount(static_cast<uint32_t>(free));
    *reply.mutable_adventure() = board.adventure();
    return reply;
}

adventure::MSG_ADVENTURE_START_RESP start(Role& role, const adventure::MSG_ADVENTURE_START_REQ& request) {
    adventure::Adventure& mission = missionOf(role, request.id());
    require(mission.starttime() == 0 && mission.complete() == 0, msg::ERR_ADVENTURE_ACCEPTED);
    const TAB_AdventureMission& kind = kindOf(mission);
    const size_t party = std::min(kind.u_NeedRace.size() + 1, kMostHeroes);
    require(request.heroid_size() >= 1 && static_cast<size_t>(request.heroid_size()) <= party);
    std::vector<uint64_t> away;
    for (const adventure::Adventure& other : currentBoard(role).adventure()) {
        if (other.complete() == 0) away.insert(away.end(), other.heroid().begin(), other.heroid().end());
    }
    bool starred = false;
    std::vector<int> races;
    for (const uint64_t id : request.heroid()) {
        require(role.heroes.contains(id) && std::ranges::count(away, id) == 0);
        const hero::Hero& hero = role.heroes.at(id);
        starred = starred || static_cast<int>(hero.star()) >= (kind.u_NeedStar.empty() ? 0 : kind.u_NeedStar[0]);
        races.push_back(g_tab<TAB_Hero>(static_cast<int>(hero.configid()))->HeroRace);
    }
    require(starred &&
            std::ranges::all_of(kind.u_NeedRace, [&](int race) { return std::ranges::count(races, race) > 0; }));
    charge(role, kind.u_NeedAdventure);
    mission.set_starttime(World::now());
    *mission.mutable_heroid() = request.heroid();
    adventure::MSG_ADVENTURE_START_RESP reply;
    reply.set_id(mission.id());
    reply.set_starttime(mission.starttime());
    return reply;
}

adventure::MSG_ADVENTURE_SPEEDUP_RESP speedUp(Role& role, const adventure::MSG_ADVENTURE_SPEEDUP_REQ& request) {
    adventure::Adventure& mission = missionOf(role, request.id());
    require(mission.starttime() != 0 && mission.complete() == 0, msg::ERR_ADVENTURE_RUNNING);
    const List<SpeedUpStep>& steps = kindOf(mission).u_SpeedUp;
    require(!steps.empty());
    // The entries count down to one hour: the first holds while all the hours remain.
    const int64_t left = std::max<int64_t>(0, endOf(mission) - World::now()) / kHour;
    const int64_t count = static_cast<int64_t>(steps.size());
    const SpeedUpStep& price = steps.nth(std::max<int64_t>(1, count - std::min(left, count)));
    if (price.count > 0) charge(role, {price.item, price.count});
    mission.set_complete(1);
    adventure::MSG_ADVENTURE_SPEEDUP_RESP reply;
    reply.set_id(mission.id());
    return reply;
}

adventure::MSG_ADVENTURE_AWARD_RESP claim(Role& role, const adventure::MSG_ADVENTURE_AWARD_REQ& request) {
    require(!request.id().empty());
    adventure::MSG_ADVENTURE_AWARD_RESP reply;
    for (const uint64_t id : request.id()) {
        const adventure::Adventure& mission = missionOf(role, id);
        require(mission.complete() == 1, msg::ERR_ADVENTURE_RUNNING);
        grantDrop(role, kindOf(mission).Reward, reply.mutable_award());
        reply.add_id(id);
    }
    auto& missions = *boardOf(role).mutable_adventure();
    for (const uint64_t id : request.id()) {
        const auto found = std::ranges::find(missions, id, &adventure::Adventure::id);
        missions.erase(found);
        roll(role, *missions.Add());
    }
    return reply;
}

const Feature kDispatch([](Registry& on) {
    on.request(list);
    on.request(refresh);
    on.request(start);
    on.request(speedUp);
    on.request(claim);
    // A mission of that row as the first, started that many hours ago (or left available with a negative count).
    on.command("dispatch-mission ROW HOURS_AGO", [](const Arguments& arguments) {
        Role& role = World::current().currentRole();
        adventure::Adventure& mission = *currentBoard(role).mutable_adventure(0);
        mission.set_configid(static_cast<uint32_t>(arguments.number(0)));
        mission.set_complete(0);
        mission.clear_heroid();
        const int64_t ago = arguments.number(1);
        mission.set_starttime(ago < 0 ? 0 : static_cast<uint32_t>(World::now() - ago * kHour));
        if (ago >= 0) mission.add_heroid(role.heroes.all().begin()->first);
        role.push(currentBoard(role));
        return "";
    });
    on.newDay([](Role& role) { role.store.number("dispatch.free") = kFreeRefreshes; });
});

}  // namespace
}  // namespace tarn::server
