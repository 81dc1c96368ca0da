// The modes fought against other servers, from the city's building: each row with its picture, what opens it, what
// it is about and what it rewards, leading to the mode's own screen.
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/tables/ArenaTables.h"
#include "data/tables/TunableTable.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/WarmingAhead.h"
#include "screens/Wiring.h"
#include "screens/routes/arena.h"
#include "screens/routes/ladder.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kLadderName{9375};
constexpr TextId kCupName{9370};

/// The table knows each mode by the screen that it opens; the card names it.
TextId nameOf(const TAB_SeverFight& mode) {
    return mode.s_OpenUI == route::UIArenaMain.className() ? kCupName : kLadderName;
}

class UISeverFightMain final : public Screen<route::UISeverFightMain> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        auto& list = widget<ListView>("ListView_fightmain");
        for (const TAB_SeverFight& mode : g_tabSrc<TAB_SeverFight>())
            drawRow(list.addClone(widget("Panel_fightmain")), mode);
    }

    void drawRow(Widget& row, const TAB_SeverFight& mode) {
        row.get<Image>("Image_fightmain")
            .setPicture(fmt::format("res/icon/UISeverFightMain/ui_severfightmain_{}.png", mode.IconShow));
        row.get<Label>("Text_name").setText(g_getStrById(nameOf(mode)));
        row.get<Label>("Text_openlv").setText(mode.s_Open);
        row.get<Label>("Text_des").setText(mode.s_Des);
        std::vector<IconSpec> rewards;
        for (const int item : mode.u_ItemShow) rewards.push_back(IconSpec{.configid = item});
        showIconRow(row.get("ListView_item"), rewards);
        const auto needed = g_tab<TAB_GlobleValue>(mode.OpenLv);
        if (needed && g_player.lv >= needed->Value) row.get("Image_noopen").setVisible(false);
        const std::string screen(mode.s_OpenUI);
        // The row and its picture open the mode; the rewards in the row open their own tips.
        addTouchEventListenerWithType(row, [screen] { openMode(screen); });
        addTouchEventListenerWithType(row.get<Widget>("Image_fightmain"), [screen] { openMode(screen); });
    }

    static void openMode(const std::string& screen) {
        if (screen == route::UIArenaMain.className())
            return void(g_openDlgWithName(route::UIArenaMain, {._type = route::kCrossServerCup}, Layer::_view));
        openScreenNamed(screen, Layer::_view);
    }
};

const RegisterScreen<UISeverFightMain> registration;
/// The modes that have opened, in the menu's order.
const LeadsTo leads{route::UISeverFightMain, [] {
                        std::vector<std::string> modes;
                        for (const TAB_SeverFight& mode : g_tabSrc<TAB_SeverFight>()) {
                            const auto needed = g_tab<TAB_GlobleValue>(mode.OpenLv);
                            if (needed && g_player.lv >= needed->Value) modes.emplace_back(mode.s_OpenUI);
                        }
                        return modes;
                    }};

}  // namespace
}  // namespace tarn
