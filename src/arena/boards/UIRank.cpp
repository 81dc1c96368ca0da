// The leaderboard hub: who holds first place on each board of the server and in the qualifying arena, each row
// leading to its full board, with the milestone boxes of the boards that have them.
#include "arena/boards/BoardRules.h"
#include "arena/model/ArenaCache.h"
#include "cache/RankCache.h"
#include "data/Texts.h"
#include "data/tables/UnlockTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "net/NetWorkManager.h"
#include "proto/ranking.pb.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/arena.h"
#include "screens/routes/boards.h"
#include "widgets/Jumps.h"
#include "widgets/PlayerRequests.h"
#include "widgets/icons/IconPictures.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {

// The same numbers that rowOf has cases for; a board asked for here without a case there would
// come out as a row of kind Other, with a name and nothing to tap.
constexpr uint32_t kAskedBoards[] = {4, 3, 5, 16};
constexpr int kBadgeOverHead = 3;
// Has to hold each name that valueFieldOf can return, since fillRow hides the labels through this
// list before it shows one of them.
constexpr const char* kValueFields[] = {"Text_power", "Text_stage", "Text_floor", "Text_guild_power", "Text_score"};

const char* valueFieldOf(BoardKind kind) {
    switch (kind) {
        case BoardKind::Power: return "Text_power";
        case BoardKind::Stage: return "Text_stage";
        case BoardKind::Tower: return "Text_floor";
        case BoardKind::Guild: return "Text_guild_power";
        case BoardKind::Arena: return "Text_score";
        case BoardKind::Other: return nullptr;
    }
    return nullptr;
}

// Asks for the first places on opening and draws nothing in the list until the reply comes. The
// rows are then worked out once into m_rows, and the list's cells are filled from there.
class UIRank final : public Screen<route::UIRank> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        // The page's background, wherever neither a row nor a bar lies over it.
        addTouchEventListenerWithType("Image_bg", [this] { close(); }, {.sound = false});
        ranking::MSG_RANKING_RANKFIRST_REQ request;
        for (const uint32_t board : kAskedBoards) request.add_ranktype(board);
        // The reply may come after the screen has closed, so self is tested before it is used.
        send(request, [self = whileOpen(*this)](const ranking::MSG_RANKING_RANKFIRST_RESP& reply) {
            if (self && succeeded(reply)) self->drawList(reply);
        });
    }

    void drawList(const ranking::MSG_RANKING_RANKFIRST_RESP& reply) {
        // Set before the list is built, because both the count and the fill callback read m_rows.
        // The arena's ranking is taken as the cache holds it when the reply arrives; if it is
        // empty, the hub has no arena row.
        m_rows = hubRows(reply, ArenaCache::current().ArenaRankList);
        widget<ListView>("ListView_rank").removeAllItems();
        g_createListViewItem(widget<ListView>("ListView_rank"),
                             {.model = widget("Panel_rank_row"),
                              .count = m_rows.size(),
                              .fill = [this](Widget& row, size_t index) { fillRow(row, index); }});
    }

    void fillRow(Widget& cell, size_t index) {
        if (index >= m_rows.size()) return;
        const HubRow& row = m_rows[index];
        // Everything that depends on the kind of row is hidden first, so that the code below only
        // has to show what its kind uses and nothing is left from the cell's model or an earlier
        // filling.
        for (const char* part : {"Image_guild", "Image_head", "Image_first", "Button_box", "Image_banner"})
            cell.get(part).setVisible(false);
        for (const char* field : kValueFields) cell.get(field).setVisible(false);
        cell.get<Label>("Text_name").setText(row.name);
        // The board is named by the jump that leads to it, so the row and the board it opens say the same.
        const RowRef<TAB_Source> board = row.jump ? g_tab<TAB_Source>(*row.jump) : RowRef<TAB_Source>{};
        auto& boardName = cell.get<Label>("Text_board");
        boardName.setText(board ? board->s_Name : std::string_view{});
        boardName.setVisible(static_cast<bool>(board));
        // This has to come before the lines below: for Other, valueFieldOf returns null and the
        // row has no jump to dereference. The empty handler leaves the cell without a tap.
        if (row.kind == BoardKind::Other) return cell.setTapHandler({});

        auto& banner = cell.get<Image>("Image_banner");
        // The banner's number picks the picture: the guild board has 4 in kLooks and so shows
        // ui_rank_4.png.
        banner.setPicture(fmt::format("ui_rank_{}.png", row.banner));
        banner.setVisible(true);
        Node& first = cell.get("Image_first");
        first.setLocalZ(kBadgeOverHead);
        first.setVisible(true);
        auto& value = cell.get<Label>(valueFieldOf(row.kind));
        value.setText(row.value);
        value.setVisible(true);
        if (row.kind == BoardKind::Guild) {
            auto& emblem = cell.get<Image>("Image_guild");
            emblem.setPicture(guildBadgePicture(row.head));
            emblem.setVisible(true);
        } else {
            auto& head = cell.get<Image>("Image_head");
            g_setPlayerIcon(head, row.head, row.frame, row.lv);
            head.setVisible(true);
            // The head gets its own handler, apart from the cell's, so a tap on it looks up the
            // player while the rest of the row leads to the board.
            if (row.lookId) addTouchEventListenerWithType(head, [id = *row.lookId] { g_look_other_player(id); });
        }
        // The jump is present for each kind that gets this far, because rowOf and hubRows set it
        // along with the banner. It is captured by value, so the handler does not refer to m_rows.
        addTouchEventListenerWithType(cell, [jump = *row.jump] { g_openUIBySouceType(jump); });
        if (row.boxes) {
            auto& box = cell.get<Widget>("Button_box");
            box.setVisible(true);
            // The box opens the milestones of the row's board by its rank type, the number the
            // server uses, and the dot asks the cache about that same number. The arena's row,
            // whose rank type is 0, never comes here because its boxes flag stays false.
            addTouchEventListenerWithType(box,
                                          [board = row.rankType] { g_openDlgWithName(route::UIRankReward, {board}); });
            addReddot(box, RedDot{[board = row.rankType] { return RankCache::reddotBoxType(board); }});
            showReddot(0, className());  // rows come after the reply that would have asked
        }
    }

    std::vector<HubRow> m_rows;
};

const RegisterScreen<UIRank> registration;

}  // namespace
}  // namespace tarn
