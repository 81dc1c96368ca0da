// A shop cell of the invasion: entering it, buying its offers and giving it up. Whether the player is in a shop is
// one flag on the device, shared by every shop, and set only once the server has let the player in.
#include "adventure/invasion/InvasionMode.h"
#include "adventure/invasion/InvasionRules.h"
#include "adventure/invasion/RowCells.h"
#include "base/Error.h"
#include "base/Format.h"
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/adventure.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kDiscountSuffix{248};
constexpr TextId kBuyQuestion{266};
constexpr TextId kShort{312};
constexpr TextId kEnterCaption{5031};
constexpr TextId kGiveUpCaption{5032};
constexpr TextId kBuyCaption{5033};
constexpr size_t kPerRow = 2;

// An item that the table lacks gets an empty name, which leaves a blank in the label or the
// question instead of stopping the draw.
std::string_view nameOf(int item) {
    const auto row = g_tab<TAB_Item>(item);
    return row ? row->s_Name : std::string_view();
}

class UIChampionShop final : public Screen<route::UIChampionShop> {
    void onInit() override {
        createNode();
        m_cell = PlanewarCache::cellAt(args().position);
        if (!m_cell) fail("the invasion has no cell {}", args().position);
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_enter", [this] { toShop(); }, {.text = kEnterCaption});
        addTouchEventListenerWithType("Button_giveup", [this] { giveUp(); }, {.text = kGiveUpCaption});
        drawList();
    }

    // Builds the whole popup from m_cell and the shopping flag. It runs on opening and after every
    // answer to a cell action, so it must be able to start over: the old rows go before new ones
    // are made.
    void drawList() {
        const bool selectable = m_cell->status == CellStatus::Selectable;
        // Read once and handed to every offer, so that all buttons of one drawing agree.
        const bool shopping = isShopping();
        widget("Button_enter").setVisible(selectable);
        // Giving up needs both a selectable cell and an entry the server has allowed; entering
        // needs only the first.
        widget("Button_giveup").setVisible(selectable && shopping);

        auto& list = widget<ListView>("ListView_goods");
        list.removeAllItems();
        // Taken before the first clone, which bears its name.
        const Widget& rowModel = widget("Panel_row");
        for (size_t i = 0; i < m_cell->goods.size(); ++i) {
            Widget& cell = cellOfRows(list, rowModel, "Panel_goods_{}", kPerRow, i);
            updateDraw(cell, m_cell->goods[i], shopping);
        }
    }

    void updateDraw(Widget& cell, const planewar::GridGoods& goods, bool shopping) {
        const int item = static_cast<int>(goods.itemid());
        const int cost = static_cast<int>(goods.costid());
        showItem(cell.get<Widget>("Panel_icon"), {.configid = item, .count = goods.itemnum()});
        cell.get<Label>("Text_name").setText(nameOf(item));
        if (const auto costRow = g_tab<TAB_Item>(cost))
            cell.get<Image>("Image_cost").setPicture(itemIconPath(*costRow));
        cell.get<Label>("Text_cost").setText(g_getBigNumString(goods.costnum()));
        // Without a value the discount panel is hidden and its label left alone.
        const auto discount = discountNumber(goods);
        cell.get("Panel_discount").setVisible(discount.has_value());
        if (discount) cell.get<Label>("Text_discount").setText(*discount + std::string(g_getStrById(kDiscountSuffix)));
        const bool soldOut = isSoldOut(goods);
        cell.get("Image_sold_out").setVisible(soldOut);
        Widget& buy = cell.get<Widget>("Button_buy");
        // A sold-out offer shows its picture in place of the button.
        buy.setVisible(!soldOut);
        setBtnBright(buy, shopping);
        // The number of the item already owned is fixed into the text at drawing time; the redraw
        // after each purchase brings it up to date.
        const std::string question =
            formatText(g_getStrById(kBuyQuestion), nameOf(item), ItemCache::getItemCount(item));
        // The offer is captured as a copy, so a tap does not depend on the cell's list. The
        // button's brightness is only a look; the test inside the handler is what ignores taps
        // outside a shop.
        addTouchEventListenerWithType(buy,
                                      [this, goods, question, shopping] {
                                          if (shopping) buyItem(goods, question);
                                      },
                                      {.text = kBuyCaption});
    }

    // Compares the purse with the price before asking: at a price of 100, owning 100 goes on to
    // the question, while 99 gives the tip naming the missing item.
    void buyItem(const planewar::GridGoods& goods, const std::string& question) {
        const int cost = static_cast<int>(goods.costid());
        if (ItemCache::getItemCount(cost) < goods.costnum()) return g_showTipsById(kShort, {nameOf(cost)});
        // The answer needs just the cell's location and the offer's position, both copied here, so
        // it works even if the shop popup has closed.
        g_openDlgWithName(route::UISureAgain,
                          {.text = question, .rich = true, .onOk = [location = m_cell->location, pos = goods.pos()] {
                               sendCellAction(location, pos);
                           }});
    }

    // The same request carries three meanings in its param: 0 gives up, an offer's own position
    // buys it, and one more than the number of offers enters. With 4 offers, entering sends 5.
    void toShop() {
        planewar::MSG_PLANEWAR_SELETE_REQ request;
        request.set_selectpos(static_cast<uint32_t>(m_cell->location));
        request.set_param(m_cell->goods.size() + 1);
        // Only an entry that the server has allowed opens the shops.
        send(request, [](const planewar::MSG_PLANEWAR_SELETE_RESP& reply) {
            if (succeeded(reply)) setShopping(true);
        });
    }

    // Clears the flag right away, without waiting for the answer. As the flag is shared, this ends
    // shopping for every shop on the device.
    void giveUp() {
        sendCellAction(m_cell->location, 0);
        setShopping(false);
        close();
    }

    void onMessage(const Inbound& message) override {
        // Takes refusals as well as successes, unlike a test for success alone: the list is
        // redrawn either way, and only a success with something in it opens the reward popup.
        const auto* acted = message.as<planewar::MSG_PLANEWAR_SELETE_RESP>();
        if (!acted) return;
        drawList();
        if (acted->returncode() == 0 && !acted->award().empty())
            g_openDlgWithName(route::UIReward, {toRewards(acted->award())});
    }

    std::shared_ptr<InvasionCell> m_cell;
};

const RegisterScreen<UIChampionShop> registration;

}  // namespace
}  // namespace tarn
