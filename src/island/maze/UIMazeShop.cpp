// The maze's shop: every goods of the period, two a line, bought one at a time after a question, with the time to
// the maze's reset. It follows the maze's goods as each maze reply brings them.
#include "base/Format.h"
#include "cache/ItemCache.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "island/maze/MazeCache.h"
#include "island/maze/MazeGoods.h"
#include "net/NetWorkManager.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/island.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "screens/text/RichText.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {
constexpr TextId kBuyWhat{266};
constexpr TextId kResetIn{1331};

// The list and the countdown run separately: the list is redrawn when the maze cache changes, the
// countdown is checked on each update.
class UIMazeShop final : public Screen<route::UIMazeShop> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        redrawOn<MazeCache>(&UIMazeShop::drawList);
        setUpdateEnabled(true);
    }

    void drawList() {
        // A copy, because rows are filled by index, possibly later, and must match the count given
        // to the list even if the cache has changed by then.
        m_goods = MazeCache::maze().shoplist;
        widget("Image_no_list").setVisible(m_goods.empty());
        widget<ListView>("ListView_rank").removeAllItems();
        g_createListViewItem(widget<ListView>("ListView_rank"),
                             {.model = widget("Panel_rank_show"),
                              .count = m_goods.size(),
                              .fill = [this](Widget& row, size_t index) { drawGoods(row, index); },
                              .columns = 2});
    }

    void drawGoods(Widget& row, size_t index) {
        const maze::MazeGoods& goods = m_goods.at(index);
        drawGoodsRow(row, goods, kShopRow);
        const bool soldOut = isSoldOut(goods);
        row.get("Image_over").setVisible(soldOut);
        // A row sold out keeps its cover and gets no touch, so the question cannot be opened from
        // it.
        if (soldOut) return;
        const auto item = g_tab<TAB_Item>(static_cast<int>(goods.itemid()));
        std::string question =
            formatText(g_getStrById(kBuyWhat), item->s_Name, ItemCache::getItemCount(goods.itemid()));
        // The closure keeps the position and the finished question, not a reference into m_goods,
        // which the next redraw replaces. The owned count in the question is therefore that of the
        // moment the row was drawn.
        addTouchEventListenerWithType(row, [pos = goods.pos(), question = std::move(question)] {
            g_openDlgWithName(route::UISureAgain, {.text = question, .rich = true, .onOk = [pos] { buy(pos); }});
        });
    }

    // Static, so the question's answer needs no pointer to this screen. The list is not touched
    // here: the maze request sent after a purchase brings new goods, and the cache's change
    // redraws them.
    static void buy(uint32_t pos) {
        maze::MSG_MAZE_BUYSHOP_REQ request;
        request.set_pos(pos);
        request.set_num(1);
        sendOnce(request, [](const maze::MSG_MAZE_BUYSHOP_RESP& reply) {
            if (!succeeded(reply)) return;
            g_openDlgWithName(route::UIReward, {toRewards(reply.award())});
            NetWorkManager::sendMsg(msg::MSGID_MAZE_OPEN_REQ);
        });
    }

    void update(float) override {
        // Held at zero once the reset time has passed: a reset at 1000 seen at 1005 gives 0, not
        // -5.
        const int64_t left = std::max<int64_t>(MazeCache::maze().resettime - g_server_time(), 0);
        // Stores the new value and compares the old one in a single step, so the label is rebuilt
        // only when the number changes. The starting -1 can never equal a clamped value, so the
        // first update always draws.
        if (std::exchange(m_shownLeft, left) == left) return;
        // Assigning replaces the previous text, so the appended countdown does not pile up.
        m_resetText.assign("#C(#5A3A1C)");
        appendFormattedText(m_resetText, g_getStrById(kResetIn), g_getLeaveTimeH(left));
        g_createRichLabelByCopy(widget<Label>("Text_4"), m_resetText);
    }

    std::vector<maze::MazeGoods> m_goods;  ///< as the list shows them
    int64_t m_shownLeft = -1;
    std::string m_resetText;  ///< kept, so that a new second allocates nothing
};

const RegisterScreen<UIMazeShop> registration;

}  // namespace
}  // namespace tarn
