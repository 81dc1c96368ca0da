// The outcome of a challenge in the qualifying arena: both players with their scores after it and what each gained or
// lost, the awards, the battle's figures, and the way back into the arena. It stays until the player closes it.
#include "arena/model/ArenaCache.h"
#include "arena/rules/QualifyingRules.h"
#include "base/Format.h"
#include "battle/playback/BattleRecord.h"
#include "battle/results/ResultScreen.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/arena.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr TextId kChallenge{179};
constexpr TextId kArena{1002};
constexpr TextId kUnchanged{1693};
constexpr TextId kConfirm{73};
constexpr TextId kToArena{4726};
constexpr size_t kRewardColumns = 5;

// Draws once in onInit from the shared ArenaCache and from args(), so the cache must already hold
// this challenge's rival and scores when the screen opens.
class UIArenaEnd final : public Screen<route::UIArenaEnd, ResultScreen> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_sure", [this] { close(); }, {.text = kConfirm});
        addTouchEventListenerWithType("Button_go", [this] { backToArena(); }, {.text = kToArena});
        // A copy of what statisticsOf gives: the two names are filled in first, since
        // wireStatistics then takes it by move and it must not be read afterwards.
        route::FightDataArgs statistics = statisticsOf(args());
        // The player attacked: his name heads the attacking side.
        statistics.leftName = g_player.name;
        statistics.rightName = ArenaCache::current().other.name;
        wireStatistics(std::move(statistics));
        // Without battle data the pointer test fails first and the outcome is announced as a
        // defeat.
        const bool won = args().battleData && args().battleData->won();
        announce(won ? Outcome::Victory : Outcome::Defeat);
        widget<Label>("Text_title").setText(formatText(g_getStrById(kChallenge), g_getStrById(kArena)));
        drawPlayers();
        drawRewards(args().award, kRewardColumns);
    }

    void drawPlayers() {
        const ArenaCache& arena = ArenaCache::current();
        // The optional otherScore is dereferenced below, so this check has to stay ahead of it.
        // With no rival name or no new score, both panels keep what the layout gave them, the
        // player's own included, while title and awards are still drawn.
        if (arena.other.name.empty() || !arena.otherScore) return;
        // The two pairs run in opposite order: the player's new score stands before his last one,
        // the rival's earlier score before his new one. All four are scores, so a swap is easily
        // overlooked.
        const ScoreChanges changes =
            scoreChanges(arena.myScore, arena.playerLastScore, arena.other.score, *arena.otherScore);
        Widget& mine = widget("Panel_my");
        mine.get<Label>("Text_name").setText(g_player.name);
        mine.get<Label>("Text_score").setText(arena.myScore);
        mine.get<Label>("Text_lv").setText(fmt::format("Lv.{}", g_player.lv));
        g_setPlayerIcon(mine.get<Image>("Image_head"), g_player.configid, g_player.head_frame);
        Widget& rival = widget("Panel_other");
        rival.get<Label>("Text_name").setText(arena.other.name);
        rival.get<Label>("Text_score").setText(*arena.otherScore);
        rival.get<Label>("Text_lv").setText(fmt::format("Lv.{}", arena.other.lv));
        g_setPlayerIcon(rival.get<Image>("Image_head"), arena.other.headid, arena.other.frameid);
        // Both panels get the same moved flag, so they show arrows together or read as unchanged
        // together.
        drawChange(mine, changes.mine, changes.moved);
        drawChange(rival, changes.rival, changes.moved);
    }

    // With moved false the number is ignored and the arrow hidden. Otherwise a change of 12 reads
    // "12", without a plus sign, and a negative one keeps its minus.
    static void drawChange(Widget& panel, int64_t change, bool moved) {
        panel.get("Image_arrow").setVisible(moved);
        panel.get<Label>("Text_change").setText(moved ? std::to_string(change) : std::string(g_getStrById(kUnchanged)));
    }

    void backToArena() {
        close();
        // The arena may still be open underneath, as when the challenge began there; opening it
        // regardless would stack a second one.
        if (!isScreenOpen(route::UIArena)) g_openDlgWithName(route::UIArena, {}, Layer::_view);
    }
};

const RegisterScreen<UIArenaEnd> registration;

}  // namespace
}  // namespace tarn
