// The chests of the war day. The server fills them and knows who opened which; each member opens one, and the evening
// after the fight counts down to the hour they close.
#include "base/Clock.h"
#include "base/Format.h"
#include "base/KeptText.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "guild/rules/GuildWar.h"
#include "net/NetWorkManager.h"
#include "proto/factionwar.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/guildbattles.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "screens/text/PlayerText.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {
namespace {
constexpr TextId kClosesIn{1176};
constexpr TextId kOneChestEach{1756};
constexpr RuleId kChestRules{27};
// The one type that drawChest tests for; any other value, with the 0 held before the first reply,
// takes the second pair of pictures.
constexpr uint32_t kBronze = 1;
constexpr size_t kColumns = 3;

// The cells are drawn from m_boxType and m_chests, which the list reply fills. drawChests builds
// the whole list once that reply is in; opening a chest later swaps one element of m_chests and
// redraws its cell alone.
class UIGuildWarBox final : public Screen<route::UIGuildWarBox> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_tips", [] { g_openDlgWithName(route::UIRule, {.rule = kChestRules}); });
        // update writes this label only after the fight and with time left, so without the blank
        // the layout's own text would stand at other times.
        widget<Label>("Text_times").setText("");
        widget("Image_no_list").setVisible(false);
        // The model stays hidden and is kept by handle, because the cells are made from it only
        // when the reply arrives.
        m_cellModel = widget("Panel_get_box");
        m_cellModel->setVisible(false);
        // The reply can arrive after the screen has closed; self then tests false and nothing is
        // drawn.
        send(msg::MSGID_FACTIONWAR_BOX_REQ,
             [self = whileOpen(*this)](const factionwar::MSG_FACTIONWAR_BOX_RESP& reply) {
                 if (self && succeeded(reply)) self->drawChests(reply);
             });
    }

    void drawChests(const factionwar::MSG_FACTIONWAR_BOX_RESP& reply) {
        // The type and the chests must both be stored before the list is made, since the fill
        // callback reads them from the members.
        m_boxType = reply.boxtype();
        m_chests.assign(reply.boxlist().begin(), reply.boxlist().end());
        widget("Image_no_list").setVisible(m_chests.empty());
        widget<ListView>("ListView_box").removeAllItems();
        // The handle is kept so that opened can find a cell by its index. Cell i shows
        // m_chests[i], so the order of m_chests must not change while the list stands.
        m_cells = g_createListViewItem(widget<ListView>("ListView_box"),
                                       {.model = *m_cellModel,
                                        .count = m_chests.size(),
                                        .fill = [this](Widget& cell, size_t i) { drawChest(cell, i); },
                                        .columns = kColumns});
    }

    // Serves the first drawing and the redraw after an opening, so it sets the visibility of both
    // the closed picture and the reward panel each time.
    void drawChest(Widget& cell, size_t index) {
        const factionwar::FactionwarBox& chest = m_chests[index];
        cell.setVisible(true);
        const bool bronze = m_boxType == kBronze;
        cell.get<Image>("Image_card").setPicture(bronze ? "ui_guildwarbox_3.png" : "ui_guildwarbox_4.png");
        auto& closed = cell.get<Image>("Image_box");
        closed.setPicture(bronze ? "ui_guildwarbox_1.png" : "ui_guildwarbox_2.png");
        // opendid holds the id of the player who opened the chest; 0 means that it is still
        // closed.
        const bool opened = chest.opendid() > 0;
        closed.setVisible(!opened);
        cell.get("Panel_get_reward").setVisible(opened);
        if (opened) {
            showItem(cell.get<Widget>("Panel_item"),
                     iconOf(ItemCount{static_cast<int>(chest.itemid()), chest.itemnum()}));
            setNameText(cell.get<Label>("Text_item_name"), chest.name());
            return;
        }
        // Only a closed chest gets here. The position is copied into the listener because opened
        // overwrites the element that chest refers to, and the server is asked by position, not by
        // list index.
        addTouchEventListenerWithType(closed, [this, pos = chest.pos()] { open(pos); });
    }

    /// The list is the last reply's with the player's own opening in it, so one opening refuses every other chest.
    void open(uint32_t pos) {
        const bool openedOne = std::ranges::any_of(
            m_chests, [](const factionwar::FactionwarBox& chest) { return chest.opendid() == g_player.id; });
        if (openedOne) return g_showTipsById(kOneChestEach);
        factionwar::MSG_FACTIONWAR_GETBOX_REQ request;
        request.set_pos(pos);
        sendOnce(request, [self = whileOpen(*this)](const factionwar::MSG_FACTIONWAR_GETBOX_RESP& reply) {
            if (!succeeded(reply)) return;
            // The award comes before the test of self: the chest is opened even if the player has
            // left the screen, and only the redraw needs the screen.
            g_award(reply.award());
            if (self) self->opened(reply.boxinfo());
        });
    }

    // Finds the chest by position and stops at the first match; a position that is not in the list
    // changes nothing.
    void opened(const factionwar::FactionwarBox& chest) {
        for (size_t i = 0; i < m_chests.size(); ++i) {
            if (m_chests[i].pos() != chest.pos()) continue;
            // Stored before the redraw, because drawChest reads the element back. If the cell
            // cannot be had, the record is still right, and open will see the player's id in it.
            m_chests[i] = chest;
            if (const Handle<Widget> cell = m_cells ? m_cells->cell(i) : Handle<Widget>()) drawChest(*cell, i);
            return;
        }
    }

    /// By the map's state and the device's clock; outside the evening the label keeps what it shows.
    void update(float) override {
        if (args().eventstate != static_cast<int>(WarDayState::AfterFight)) return;
        const int64_t left = args().endtime - static_cast<int64_t>(Clock::current().now());
        // With an endtime of 10000 and a clock of 6400, 3600 is left and gets formatted; from
        // 10000 on the result is 0 or less and the last text stays.
        if (left <= 0) return;
        widget<Label>("Text_times").setText(m_closesIn.format(g_getStrById(kClosesIn), g_getLeaveTimeH(left)));
    }

    uint32_t m_boxType = 0;
    std::vector<factionwar::FactionwarBox> m_chests;
    Handle<Widget> m_cellModel;
    Handle<StagedCells> m_cells;
    KeptText m_closesIn;
};

const RegisterScreen<UIGuildWarBox> registration;
}  // namespace
}  // namespace tarn
