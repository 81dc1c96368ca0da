// A player of the qualifying arena as the look-up gave him: head, name, score, power and heroes, each hero opening its
// sheet, and a challenge of him.
#include "arena/qualifying/ArenaChallenge.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "proto/arena.pb.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/arena.h"
#include "screens/routes/heroes.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr TextId kChallenge{4703};

class UIArenaInfor final : public Screen<route::UIArenaInfor> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_challenge", [this] { challenge(); }, {.text = kChallenge});
        // The buttons are wired before this return, so the screen can be closed even without a
        // reply. That is also why challenge() tests the reply again, while openHeroAtt() need not:
        // only cells made below call it.
        if (!args().look) return;
        const arena::MSG_ARENA_RANK_LOOK_RESP& look = *args().look;
        const arena::Rodeo& rodeo = look.rodeo();
        g_setPlayerIcon(widget<Image>("Image_head"), rodeo.headid(), rodeo.frameid());
        widget<Label>("Text_player_name").setText(rodeo.name());
        widget<Label>("Text_integral_num").setText(rodeo.score());
        widget<Label>("Text_power").setText(rodeo.power());
        auto& list = widget<ListView>("ListView_hero");
        list.removeAllItems();
        for (int index = 0; index < look.hero_size(); ++index) {
            Widget& cell = clone(widget("Panel_hero"));
            // The clone is shown explicitly, so the template panel itself may stay hidden.
            cell.setVisible(true);
            showIcon(cell.get<Widget>("Panel_icon"), iconOf(look.hero(index)));
            // Only the index is captured; the hero is read from the reply when the cell is tapped.
            addTouchEventListenerWithType(cell, [this, index] { openHeroAtt(index); });
            list.addItem(cell);
        }
    }

    void openHeroAtt(int index) {
        const arena::MSG_ARENA_RANK_LOOK_RESP& look = *args().look;
        if (index >= look.hero_size()) return;
        // A copy, so clearing a field leaves the reply's hero whole for the icon list and the next
        // tap. The shared pointer lets the sheet outlive this screen.
        auto hero = std::make_shared<hero::Hero>(look.hero(index));
        // The sheet of another player's hero shows no souls of its equipment.
        hero->clear_soul_hole();
        // The reply's whole item list goes along, not only what this hero wears; nothing is
        // filtered here.
        g_openDlgWithName(
            route::UISpaceHeroMessage,
            {hero, std::make_shared<const std::vector<item::Item>>(look.item().begin(), look.item().end())},
            Layer::_view);
    }

    void challenge() {
        if (!args().look) return;
        // Closes only if challengeRival returns true; otherwise the screen stays open and the
        // player can try again.
        if (challengeRival(briefOf(args().look->rodeo()))) close();
    }
};

const RegisterScreen<UIArenaInfor> registration;

}  // namespace
}  // namespace tarn
