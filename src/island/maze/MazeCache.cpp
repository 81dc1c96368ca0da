/*
 * Holds the player's maze as the server last described it and gives the rest of the game read
 * access to it. An opening reply is checked against the maze's tables and then replaces the data
 * whole. Replies to later actions and the game's own small changes go through modify and touch
 * only some fields. Until an opening reply has been read there is no data, and those changes do
 * nothing.
 */
#include "island/maze/MazeCache.h"

#include <algorithm>

#include "base/Error.h"
#include "data/rules/Maze.h"
#include "data/tables/MazeTables.h"

namespace tarn {
namespace {

// Lists the opening reply alone, the one message onMessage handles; the other replies come in
// through the take methods.
constexpr MessageId kReads[] = {
    msg::MSGID_MAZE_OPEN_RESP,
};
const RegisterCache<MazeCache> registration{ReceiverRank::MazeCache, kReads};

// Counted from 1, so it serves as the least number of values a hero must bring: one with a single
// value is refused, one with two passes.
constexpr size_t kHealthEntry = 2;  // the health is the second entry of a hero's values

// Cells are numbered from 1, so 0 is refused like a number past the grid. The check comes before
// the cast to int, while the value is still as the server sent it.
std::vector<int> cellsOf(const google::protobuf::RepeatedField<uint32_t>& cells) {
    std::vector<int> read;
    for (const uint32_t cell : cells) {
        if (cell < 1 || cell > kMazeCells) fail("the maze names cell {}, off its grid of {}", cell, kMazeCells);
        read.push_back(static_cast<int>(cell));
    }
    return read;
}

MazeHero heroOf(const maze::MineHero& hero) {
    if (static_cast<size_t>(hero.value_size()) < kHealthEntry)
        fail("the maze's hero {} comes with {} values, without its health", hero.id(), hero.value_size());
    return {.id = hero.id(),
            .configid = static_cast<int>(hero.configid()),
            .lv = static_cast<int>(hero.lv()),
            .power = hero.power(),
            .star = static_cast<int>(hero.star()),
            .position = static_cast<int>(hero.position()),
            .skillid = {hero.skillid().begin(), hero.skillid().end()},
            .value = {hero.value().begin(), hero.value().end()},
            .value2 = {hero.value2().begin(), hero.value2().end()}};
}

std::vector<MazeBoss> bossesOf(const google::protobuf::RepeatedPtrField<maze::BossInfo>& bosses) {
    std::vector<MazeBoss> read;
    for (const maze::BossInfo& boss : bosses) {
        // Boss numbers run from 1 to the number of boss cells.
        if (boss.pos() < 1 || boss.pos() > kMazeBossCells.size()) fail("the maze names an unknown boss {}", boss.pos());
        read.push_back({.number = static_cast<int>(boss.pos()), .maxhp = boss.maxhp(), .curhp = boss.curhp()});
    }
    return read;
}

}  // namespace

MazeCounters MazeCounters::of(const maze::InterfaceData& info) {
    return {.hppotion = info.hppotion(),
            .exorcism = info.exorcism(),
            .summon = info.summon(),
            .killnum = info.killnum(),
            .rewardindex = info.rewardindex(),
            .keynum = info.keynum(),
            .usehppotion = info.usehppotion(),
            .useexorcism = info.useexorcism()};
}

bool MazeData::isOpened(int cell) const {
    return std::ranges::find(openpos, cell) != openpos.end();
}

// Null when no hero has the id. The pointer leads into herolist, so it must not be kept past a
// change of the maze's data.
const MazeHero* MazeData::hero(uint64_t id) const {
    const auto found = std::ranges::find(herolist, id, &MazeHero::id);
    return found == herolist.end() ? nullptr : &*found;
}

const MazeBoss* MazeData::boss(int number) const {
    const auto found = std::ranges::find(bosslist, number, &MazeBoss::number);
    return found == bosslist.end() ? nullptr : &*found;
}

// False for an empty list too, so a maze without heroes reads the same as one whose heroes have
// all fallen.
bool MazeData::anyHeroAlive() const {
    return std::ranges::any_of(herolist, [](const MazeHero& hero) { return !hero.fallen(); });
}

// Gives a shared empty maze while there is no data, so callers need no null check. An opening
// reply replaces what the reference shows, so read it afresh rather than holding on to it.
const MazeData& MazeCache::maze() {
    static const MazeData empty;
    const auto& data = current().data;
    return data ? *data : empty;
}

// Builds the whole maze apart from the cache and changes nothing there. Numbers that other code
// will look up in tables are checked here, so that a bad one fails on arrival and not later in a
// screen.
MazeData MazeCache::read(const maze::MSG_MAZE_OPEN_RESP& reply) {
    MazeData read{.curlayer = static_cast<int>(reply.curlayer()),
                  .maxlayer = static_cast<int>(reply.maxlayer()),
                  .mould = static_cast<int>(reply.mould()),
                  .resettime = reply.resettime(),
                  .selecthero = reply.selecthero(),
                  .autonum = reply.autonum(),
                  .counters = MazeCounters::of(reply.info()),
                  .shoplist = {reply.shoplist().begin(), reply.shoplist().end()},
                  .bufflist = {},
                  .herolist = {},
                  .bosslist = bossesOf(reply.bosslist()),
                  .openpos = cellsOf(reply.openpos())};
    if (!g_tab<TAB_LabyrinthMap>(read.curlayer)) fail("the maze's layer {} is not in TAB_LabyrinthMap", read.curlayer);
    // Walks the entire grid, not just the opened cells, since any cell may be opened later.
    for (int cell = 1; cell <= kMazeCells; ++cell) {
        const auto row = mazeCell(read.mould, cell);
        if (!row) fail("the maze's layout {} has no cell {}", read.mould, cell);
        // Works as a range test only while Empty is the lowest event and Boss the highest; an
        // event added outside them would be refused.
        if (row->EventType < MazeEvent::Empty || row->EventType > MazeEvent::Boss)
            fail("cell {} of the maze's layout {} holds an unknown event {}", cell, read.mould,
                 static_cast<int>(row->EventType));
    }
    for (const uint32_t buff : reply.bufflist()) {
        if (!g_tab<TAB_LabyrinthBuff>(static_cast<int>(buff))) fail("the maze names an unknown buff {}", buff);
        read.bufflist.push_back(static_cast<int>(buff));
    }
    for (const maze::MineHero& hero : reply.herolist()) read.herolist.push_back(heroOf(hero));
    return read;
}

void MazeCache::takeCollected(const maze::MSG_MAZE_AUTOSELECTPOS_RESP& reply) {
    // Read before modify, so that a cell off the grid fails while the stored maze is still
    // untouched.
    std::vector<int> opened = cellsOf(reply.openpos());
    modify([&](MazeCache& self) {
        if (!self.data) return;
        self.data->counters = MazeCounters::of(reply.info());
        // The reply's list takes the place of the old one and is not added to it, so it has to
        // name the cells opened earlier as well.
        self.data->openpos = std::move(opened);
        self.data->bufflist.assign(reply.bufflist().begin(), reply.bufflist().end());
    });
}

void MazeCache::takeKillReward(const maze::MSG_MAZE_GETKILLREWARD_RESP& reply) {
    modify([&](MazeCache& self) {
        if (!self.data) return;
        MazeCounters& counters = self.data->counters;
        const MazeCounters given = MazeCounters::of(reply.data());
        // Five counters are taken one by one; keynum, usehppotion and useexorcism keep their
        // stored values. Assigning the whole struct would overwrite those three as well.
        counters.hppotion = given.hppotion;
        counters.exorcism = given.exorcism;
        counters.summon = given.summon;
        counters.killnum = given.killnum;
        counters.rewardindex = given.rewardindex;
    });
}

void MazeCache::setSelectedHero(uint64_t id) {
    modify([id](MazeCache& self) {
        if (self.data) self.data->selecthero = id;
    });
}

// Only ever lowers the count: with most at 10, 12 becomes 10 and 8 stays 8. The callback returns
// whether it changed anything.
void MazeCache::lowerKills(int64_t most) {
    modify([most](MazeCache& self) {
        if (!self.data || self.data->counters.killnum <= most) return false;
        self.data->counters.killnum = most;
        return true;
    });
}

void MazeCache::spendSummon() {
    modify([](MazeCache& self) {
        // Stops at 0: a count of 1 becomes 0, and a count of 0 stays there instead of going to -1.
        if (self.data) self.data->counters.summon = std::max<int64_t>(self.data->counters.summon - 1, 0);
    });
}

void MazeCache::countBoughtExorcism() {
    modify([](MazeCache& self) {
        if (self.data) ++self.data->counters.exorcism;
    });
}

bool MazeCache::onMessage(const Inbound& message) {
    if (const auto* reply = message.success<maze::MSG_MAZE_OPEN_RESP>()) {
        // Cleared first and set again only after the read, so a reply that fails on the way leaves
        // the former maze in place with readLatest false.
        readLatest = false;
        data = read(*reply);  // read whole before it replaces anything
        readLatest = true;
        return true;
    }
    return false;
}

}  // namespace tarn
