// The champion cup's winners, once after each cup: the local cup's first three, whichever cup asked for them. It clears
// both cups' marks as it opens.
#include "arena/model/TournamentCache.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "runtime/GameUserDefault.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/arena.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {

// Draws the local cup's leaders once, as the screen opens, each on the panel numbered by his place
// under a title effect. Nothing is redrawn later, so the leaders must be in the model by then.
constexpr int kWinnersTitleEffect = 96;
constexpr int kPlaces = 3;

class UIArenaHighWiner final : public Screen<route::UIArenaHighWiner> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        GameEffect::createEffect(EffectKind::uieffect, kWinnersTitleEffect,
                                 {.animation = "animation", .isRemove = false})
            .centerIn(widget("Panel_title_effect"));
        // The marks are cleared before the leaders are read, so the results count as shown even if
        // the list is empty.
        GameUserDefault::setString("matchEnd", "0");
        GameUserDefault::setString("ZonematchEnd", "0");
        const std::vector<PlayerBrief>& leaders = ArenaHighCache::current().Maininfo;
        // Places count from 1 for the panels, the list from 0. With two leaders the loop fills
        // Panel_1 and Panel_2 and leaves Panel_3 as it was laid out.
        for (int place = 1; place <= kPlaces && place <= static_cast<int>(leaders.size()); ++place) {
            const PlayerBrief& winner = leaders[place - 1];
            Widget& panel = widget(fmt::format("Panel_{}", place));
            g_setPlayerIcon(panel.get<Image>("Image_head"), winner.headid, winner.frameid, winner.lv);
            panel.get<Label>("Text_player_name").setText(winner.name);
        }
    }
};

const RegisterScreen<UIArenaHighWiner> registration;

}  // namespace
}  // namespace tarn
