/*
 * Answers questions about the maze from the values passed in and the game's tables, changing
 * neither. mazeCellState() joins a cell's view, its table row and its boss into what the grid
 * draws and what a touch does. The boss lists are derived from the opened cells, since an opened
 * boss cell stands for a defeated boss. The rest pick the next fighter, the kill goal, the raid's
 * refusal and a buff's wording, and decide about skipped fights.
 */
#include "island/maze/MazeRules.h"

#include <algorithm>

#include "base/Format.h"
#include "data/Tunables.h"
#include "data/tables/AttributeTable.h"
#include "data/tables/MazeTables.h"

namespace tarn {
namespace {
constexpr int kFightsBeforeAReload = 5;

MazeTouch touchOfEvent(MazeEvent event) {
    switch (event) {
        case MazeEvent::Quiz: return MazeTouch::Quiz;
        case MazeEvent::Chest: return MazeTouch::Chest;
        case MazeEvent::Key: return MazeTouch::Key;
        case MazeEvent::MysteryShop: return MazeTouch::MysteryShop;
        case MazeEvent::Divination: return MazeTouch::Divination;
        default: return MazeTouch::Nothing;
    }
}
}  // namespace

MazeCellState mazeCellState(const MazeData& maze, int cell) {
    MazeCellState state{.view = mazeCellView(maze.mould, cell, maze.openpos), .boss = mazeBossAt(cell)};
    const auto row = mazeCell(maze.mould, cell);
    // A boss cell keeps the event Empty and the parameter 0 even if the table has a row for it.
    // This must precede the switch, which reads the event.
    if (!state.boss && row) {
        state.event = row->EventType;
        state.parm = row->EventParam;
    }
    switch (state.view) {
        case MazeCellView::Nothing: break;
        case MazeCellView::Boss: state.touch = MazeTouch::Boss; break;
        case MazeCellView::LockedBoss: state.showsIcon = true; break;
        case MazeCellView::WayDown: state.touch = MazeTouch::WayDown; break;
        case MazeCellView::Covered: state.touch = MazeTouch::Fogged; break;
        case MazeCellView::AutoEvent:
        case MazeCellView::Event:
            state.touch = touchOfEvent(state.event);
            state.showsIcon = state.event != MazeEvent::Empty;
            state.collects = state.view == MazeCellView::AutoEvent;
            break;
    }
    return state;
}

std::vector<int> defeatedBosses(std::span<const int> openedCells) {
    std::vector<int> bosses;
    for (const int cell : openedCells) {
        if (const auto boss = mazeBossAt(cell)) bosses.push_back(*boss);
    }
    return bosses;
}

std::vector<int> livingBosses(std::span<const int> openedCells) {
    const std::vector<int> dead = defeatedBosses(openedCells);
    std::vector<int> living;
    for (int boss = 1; boss <= kMazeCentreBoss; ++boss) {
        if (std::ranges::count(dead, boss) > 0) continue;
        // The centre boss joins once the four outer ones are dead: with 1 and 3 dead the result is
        // 2 and 4, with 1 to 4 dead it is 5.
        if (boss < kMazeCentreBoss || dead.size() == kMazeCentreBoss - 1) living.push_back(boss);
    }
    return living;
}

std::optional<uint64_t> nextFighter(const MazeData& maze) {
    const MazeHero* chosen = maze.hero(maze.selecthero);
    // A selecthero of 0, or of a hero not in the list, leads on to the search just as a fallen one
    // does.
    if (chosen && !chosen->fallen()) return std::nullopt;
    const MazeHero* strongest = nullptr;
    for (const MazeHero& hero : maze.herolist) {
        // Strictly more power, so of equals the one earlier in the list stays.
        if (!hero.fallen() && (!strongest || hero.power > strongest->power)) strongest = &hero;
    }
    if (!strongest) return std::nullopt;
    return strongest->id;
}

KillGoal killGoal(int64_t kills, int64_t claimed) {
    const auto& goals = g_tabSrc<TAB_LabyrinthGoal>();
    KillGoal goal{.mostKills = goals.empty() ? 0 : goals.back().Number};
    // `claimed` counts the goals taken, so the next has the id after it. With goals at 10 and 20
    // kills, one claimed and 25 kills, 20 is needed and claimable.
    const auto next = g_tab<TAB_LabyrinthGoal>(claimed + 1);
    if (!next) {
        goal.allClaimed = true;
        const auto last = g_tab<TAB_LabyrinthGoal>(claimed);
        goal.needed = last ? last->Number : goal.mostKills;
        return goal;
    }
    goal.needed = next->Number;
    goal.claimable = kills >= goal.needed;
    return goal;
}

std::optional<int> raidRefusal(int64_t raidsLeft, int bossesAlive) {
    constexpr int kTooFewRaids = 1455;
    constexpr int kNoBossLeft = 1355;
    // The raids are tested first: 2 left against 3 alive gives 1455, while 0 left and 0 alive
    // passes this line and gives 1355.
    if (raidsLeft < bossesAlive) return kTooFewRaids;
    if (bossesAlive == 0) return kNoBossLeft;
    return std::nullopt;
}

std::string mazeBuffText(int buffId, int64_t total) {
    const auto buff = g_tab<TAB_LabyrinthBuff>(buffId);
    const auto attribute = g_tab<TAB_Attribute>(buff->u_Attribute.id);
    const double shown =
        attribute->Percent == AttributeDisplay::Percentage ? total / 100.0 : static_cast<double>(total);
    return formatText(buff->s_AttrDes, formatNumber(shown) + "%");
}

bool offersFightSkip(int maxlayer, int curlayer) {
    const int from = tunable(Tunable::MazeSkipBattleFloor);
    return maxlayer > from || curlayer > from;
}

bool skippedFightsEnd(bool won, int64_t heroHealthLeft, int fightsCounted) {
    // Any one of the three ends it; a lost fight with health left goes on until the fifth.
    return won || heroHealthLeft <= 0 || fightsCounted >= kFightsBeforeAReload;
}

}  // namespace tarn
