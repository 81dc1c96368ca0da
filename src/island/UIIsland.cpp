// The relic island's menu, from the city's building: a row for each mode, with its picture, gate, schedule and typical
// rewards. A mode opens once the player's level and the server's age reach its gate, decided as the menu opens.
#include "battle/Battles.h"
#include "cache/PlayerRecord.h"
#include "data/tables/IslandTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "island/maze/MazeCache.h"
#include "net/Inbound.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/WarmingAhead.h"
#include "screens/Wiring.h"
#include "screens/routes/island.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
class UIIsland final : public Screen<route::UIIsland> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        auto& list = widget<ListView>("ListView_island");
        for (const TAB_Island& mode : g_tabSrc<TAB_Island>()) drawRow(list.addClone(widget("Panel_island")), mode);
    }

    void drawRow(Widget& row, const TAB_Island& mode) {
        row.setName(fmt::format("Panel_island_{}", mode.id));
        row.get<Image>("Image_island").setPicture(fmt::format("res/icon/UIIsland/ui_island_{}.png", mode.IconShow));
        row.get<Label>("Text_open").setText(mode.s_Open);
        row.get<Label>("Text_des").setText(mode.s_Des);
        const bool open = mode.isOpen(g_player.lv, g_player.svropenday);
        row.get("Image_lock").setVisible(!open);
        row.get("Text_open").setVisible(!open);
        std::vector<IconSpec> rewards;
        for (const int item : mode.u_ItemShow) rewards.push_back(IconSpec{.configid = item});
        showIconRow(row.get("ListView_item"), rewards);
        addTouchEventListenerWithType(row, [&mode, open] { openMode(mode, open); });
    }

    static void openMode(const TAB_Island& mode, bool open) {
        if (!open) return g_openTips(mode.s_Open);
        if (mode.s_OpenUI == route::UIReverse.className()) {
            // A boss battle still playing in the background is taken up again instead.
            if (isBattleScreenOpen(FightType::DimensionBoss) || resumeBattle(FightType::DimensionBoss)) return;
        }
        if (mode.s_OpenUI == route::UIMaze.className()) return NetWorkManager::sendMsg(msg::MSGID_MAZE_OPEN_REQ);
        openScreenNamed(mode.s_OpenUI, Layer::_view);
    }

    // Whoever asked for the maze: the player enters it, or first chooses the heroes who do. A reply refused as
    // unreadable enters nothing, as a refusal does: not the layer of an earlier reply, which the maze may have left.
    void onMessage(const Inbound& message) override {
        if (!message.succeeded() || !message.is(msg::MSGID_MAZE_OPEN_RESP)) return;
        if (!MazeCache::current().readLatest) return;
        if (MazeCache::maze().herolist.empty()) return void(g_openDlgWithName(route::UIMazeLine));
        g_openDlgWithName(route::UIMaze, {}, Layer::_view);
    }
};

const RegisterScreen<UIIsland> registration;
/// The modes that have opened, in the menu's order.
const LeadsTo leads{route::UIIsland, [] {
                        std::vector<std::string> modes;
                        for (const TAB_Island& mode : g_tabSrc<TAB_Island>()) {
                            if (mode.isOpen(g_player.lv, g_player.svropenday)) modes.emplace_back(mode.s_OpenUI);
                        }
                        return modes;
                    }};

}  // namespace
}  // namespace tarn
