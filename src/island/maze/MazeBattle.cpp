#include "island/maze/MazeBattle.h"

#include "battle/Battles.h"
#include "cache/PlayerRecord.h"
#include "data/rules/Maze.h"
#include "island/maze/MazeCache.h"
#include "net/NetWorkManager.h"
#include "runtime/GameUserDefault.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/routes/island.h"

namespace tarn {
namespace {
constexpr TextId kBossDefeated{1666};
constexpr TextId kCentreBossDefeated{1773};
constexpr size_t kMazeFighterSlot = 5;
std::string skipKey() {
    return fmt::format("MazeJump{}", g_player.id);
}
}  // namespace

bool mazeSkipsPlayback() {
    return GameUserDefault::getString(skipKey()) == "true";
}

void setMazeSkipsPlayback(bool skips) {
    GameUserDefault::setString(skipKey(), skips ? "true" : "false");
}

std::optional<Lineup> MazeMode::lineupOfRecord() const {
    Lineup lineup;
    lineup.heroid[kMazeFighterSlot - 1] = MazeCache::maze().selecthero;
    return lineup;
}

void MazeMode::showResult(const Battle& battle, BattleEnding ending) {
    // The fight's reply leaves the maze as it was before the battle: only the maze's own reply tells what it changed.
    NetWorkManager::sendMsg(msg::MSGID_MAZE_OPEN_REQ);
    // One that ends in the background shows its victory or defeat as any other battle does.
    if (ending == BattleEnding::InBackground) return BattleMode::showResult(battle, ending);
    if (!isScreenOpen(route::UIMaze)) return;
    if (battle.record->won()) return g_showTipsById(m_boss == kMazeCentreBoss ? kCentreBossDefeated : kBossDefeated);
    g_openDlgWithNameMore(route::UILose, resultOf(battle, ending));
}

void playMazeBattle(int boss, const maze::MSG_MAZE_SELECTPOS_RESP& reply) {
    playBattle(std::make_shared<MazeMode>(boss), BattleOutcome::of(reply));
}

}  // namespace tarn
