// The end of a ladder battle, won or lost: both players with their ranks after it and arrows where they moved, the
// rewards and the way to the battle's statistics. Opening it asks for fresh opponents.
#include "arena/model/ZoneCache.h"
#include "base/Error.h"
#include "base/Format.h"
#include "battle/playback/BattleRecord.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/battle.h"
#include "screens/routes/ladder.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {

// The screen is drawn once, at opening, from two sources: the arguments bring the battle, the
// rewards and perhaps the opponent's ladder entry, and ZoneCache brings the player's rank before
// and after. The cache must therefore already hold the new rank when this opens. The opponent's
// new rank is not read from anywhere but worked out from the player's move.
constexpr TextId kRankOf{818};
constexpr TextId kUnranked{6902};
constexpr TextId kStatistics{6918};
constexpr TextId kConfirm{6919};
constexpr int kBannerEffect = 7;

class UIMartialArtsWin final : public Screen<route::UIMartialArtsWin> {
    void onInit() override {
        // drawPlayers and openStatistics use battleData without testing it, so it is required
        // before anything is built.
        if (!args().battleData) fail("the ladder's result was opened without its battle");
        createNode();
        for (const char* name : {"Panel_touch", "Button_back"})
            addTouchEventListenerWithType(name, [this] { close(); });
        addTouchEventListenerWithType("Button_sure", [this] { close(); }, {.text = kConfirm});
        addTouchEventListenerWithType("Button_data", [this] { openStatistics(); }, {.text = kStatistics});
        GameEffect::createEffect(EffectKind::uieffect, kBannerEffect, {.animation = "animation_2", .isRemove = false})
            .centerIn(widget("Panel_win_effect"));
        drawPlayers();
        showItemRow(widget("ListView_reward"), args().award);
        NetWorkManager::sendMsg(msg::MSGID_ZONE_ARENA_TARGET_REQ);
    }

    // The two players trade places. Climbing from 12 to 8 gives a move of -4, and an opponent who
    // stood at 8 is shown at 8 + 4 = 12. The ranks are widened to signed 64 bits before
    // subtracting, since a climb would wrap round in unsigned numbers.
    void drawPlayers() {
        const ZoneCache& ladder = ZoneCache::current();
        // Negative when the player climbed; 0 after a loss, when nobody moved.
        const int64_t moved = int64_t{ladder.myRank} - int64_t{ladder.lastRank};
        Widget& own = widget("Panel_player");
        Widget& other = widget("Panel_player_other");
        // One move decides both arrows, as neither player can change rank without the other.
        for (Widget* side : {&own, &other}) side->get("Image_arrow").setVisible(moved != 0);

        own.get<Label>("Text_player_name").setText(g_player.name);
        g_setPlayerIcon(own.get<Image>("Image_head"), g_player.configid, g_player.head_frame);
        own.get<Label>("Text_player_rank").setText(formatText(g_getStrById(kRankOf), ladder.myRank));

        const BattleRecord& record = *args().battleData;
        // Swaps the picture on the opponent's arrow after a win; the player's own arrow keeps the
        // one from the layout.
        if (record.won()) other.get<Image>("Image_arrow").setPicture("common_210.png");
        const auto& opponent = args().fightdata;
        // Without a ladder entry the name comes from the battle record, the head stays as the
        // layout has it, and the rank falls to 0 below.
        other.get<Label>("Text_player_name").setText(opponent ? opponent->name : record.def.name);
        if (opponent) g_setPlayerIcon(other.get<Image>("Image_head"), opponent->headid, opponent->frameid);
        // The opponent's rank after the battle: his own before it, less the player's move.
        const int64_t rankAfter = opponent ? int64_t{opponent->rank} - moved : 0;
        // A result of 0 or less reads as unranked. If the player had rank 0 before and takes place
        // 5 from its holder, the move is 5 and the opponent's 5 - 5 = 0 shows kUnranked.
        other.get<Label>("Text_player_rank")
            .setText(rankAfter > 0 ? formatText(g_getStrById(kRankOf), rankAfter)
                                   : std::string(g_getStrById(kUnranked)));
    }

    // The player is put on the left and the record's defender on the right, so leftWon is the same
    // won() that drawPlayers tests.
    void openStatistics() const {
        const BattleRecord& record = *args().battleData;
        g_openDlgWithName(route::UIFightData, {.notes = record.notes,
                                               .leftName = g_player.name,
                                               .rightName = record.def.name,
                                               .battledata = args().battleData,
                                               .leftWon = record.won()});
    }
};

const RegisterScreen<UIMartialArtsWin> registration;

}  // namespace
}  // namespace tarn
