// The player's end of the local champion cup, once after each cup in which he fought: his final rank, his matches and
// his wins. It clears its mark as it opens.
#include "arena/model/TournamentCache.h"
#include "base/Format.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "runtime/GameUserDefault.h"
#include "screens/Screen.h"
#include "screens/routes/arena.h"
#include "screens/text/Markup.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {

constexpr TextId kCupOver{1078};
constexpr Color kLineColor = Color::rgb(0x5a3a1c);

class UIArenaHighSettle final : public Screen<route::UIArenaHighSettle> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        GameUserDefault::setString("matchSettle", "0");
        const ArenaHighCache& cup = ArenaHighCache::current();
        widget<Label>("Text_rank_num").setText(cup.myRank);
        widget<Label>("Text_matches_num").setText(cup.fight_count);
        widget<Label>("Text_win_num").setText(cup.win_count);
        g_createRichLabelByCopy(
            widget<Label>("Text_player_win"),
            colorMarker(kLineColor).append(formatText(g_getStrById(kCupOver), literalText(g_player.name))),
            {.wrap = true});
    }
};

const RegisterScreen<UIArenaHighSettle> registration;

}  // namespace
}  // namespace tarn
