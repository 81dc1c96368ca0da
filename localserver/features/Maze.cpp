// The illusion maze: a layer of 25 cells with five bosses, the heroes taken in and their health, and the counters of
// a period of two days.
#include "data/rules/Maze.h"

#include "data/tables/MazeTables.h"
#include "localserver/core/World.h"
#include "localserver/role/Heroes.h"
#include "proto/maze.pb.h"

namespace tarn::server {
namespace {

constexpr int64_t kPeriod = 2 * 86400;
constexpr int64_t kFullHealth = 10000;
constexpr int kLineupSize = 5;

maze::MSG_MAZE_OPEN_RESP& mazeOf(Role& role) {
    return role.store.record<maze::MSG_MAZE_OPEN_RESP>("maze");
}

/// Puts the player on a layer with its five bosses whole and no cell open.
void enterLayer(maze::MSG_MAZE_OPEN_RESP& state, int layer) {
    const auto row = g_tab<TAB_LabyrinthMap>(layer);
    state.set_curlayer(layer);
    state.set_maxlayer(std::max<uint32_t>(state.maxlayer(), layer));
    state.set_mould(row->u_Mould.nth(1 + layer % row->u_Mould.count()));
    state.clear_openpos();
    state.clear_bosslist();
    for (int boss = 1; boss <= static_cast<int>(kMazeBossCells.size()); ++boss) {
        maze::BossInfo& info = *state.add_bosslist();
        info.set_pos(boss);
        info.set_maxhp(kFullHealth);
        info.set_curhp(kFullHealth);
    }
}

/// A new period: the first layer, no heroes, nothing held.
void resetMaze(maze::MSG_MAZE_OPEN_RESP& state) {
    const uint32_t reached = state.maxlayer();
    state.Clear();
    state.set_maxlayer(reached);
    state.set_resettime(static_cast<uint32_t>(World::now() + kPeriod));
    state.mutable_info();
    enterLayer(state, 1);
}

maze::MSG_MAZE_OPEN_RESP openMaze(Role& role) {
    maze::MSG_MAZE_OPEN_RESP& state = mazeOf(role);
    if (state.resettime() <= World::now()) resetMaze(state);
    return state;
}

maze::MSG_MAZE_SETHERO_RESP setHeroes(Role& role, const maze::MSG_MAZE_SETHERO_REQ& request) {
    maze::MSG_MAZE_OPEN_RESP& state = mazeOf(role);
    require(state.herolist().empty() && request.id_size() > 0 && request.id_size() <= kLineupSize);
    for (const uint64_t id : request.id()) {
        const hero::Hero& hero = role.heroes.at(id);
        for (const maze::MineHero& taken : state.herolist()) require(taken.configid() != hero.configid());
        maze::MineHero& entry = *state.add_herolist();
        entry.set_id(id);
        entry.set_configid(hero.configid());
        entry.set_lv(hero.lv());
        entry.set_power(hero.fight());
        entry.set_star(hero.star());
        entry.add_value(0);
        entry.add_value(kFullHealth);
    }
    state.set_selecthero(request.id(0));
    return {};
}

maze::MSG_MAZE_SELECEHERO_RESP selectHero(Role& role, const maze::MSG_MAZE_SELECEHERO_REQ& request) {
    maze::MSG_MAZE_OPEN_RESP& state = mazeOf(role);
    const auto hero = std::ranges::find(state.herolist(), request.id(), &maze::MineHero::id);
    require(hero != state.herolist().end() && hero->value(1) > 0);
    state.set_selecthero(request.id());
    maze::MSG_MAZE_SELECEHERO_RESP reply;
    reply.set_id(request.id());
    return reply;
}

const Feature kMaze([](Registry& on) {
    on.request(openMaze);
    on.request(setHeroes);
    on.request(selectHero);
});

}  // namespace
}  // namespace tarn::server
