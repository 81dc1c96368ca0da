// A choose-one gift of the bag: the options open to the player's level, one of which it is opened for.
#include "cache/PlayerCache.h"
#include "data/rules/Items.h"
#include "proto/item.pb.h"
#include "screens/Screen.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/items.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// Lets the player mark one option of a gift and sends its position to the server. m_options is
// filled once in onInit, for the level the player has then, and m_chosen holds the marked index or
// nothing. Both drawCell and tap take the marks from m_chosen, so cells drawn before and after a
// tap agree.
constexpr TextId kChoose{5508};
constexpr size_t kColumns = 4;

class UITipsSelect final : public Screen<route::UITipsSelect> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        // choose reads the id of this record without a check, so a missing one has to fail here.
        if (!args().bagRecord) fail("the gift {} names no stack of the bag", args().configid);
        m_options = giftContents(*g_tab<TAB_Item>(args().configid), static_cast<int>(g_player.lv));
        addTouchEventListenerWithType("Button_sure", [this] { choose(); }, {.text = kChoose});
        widget<ListView>("ListView_items").removeAllItems();
        m_cells = g_createListViewItem(widget<ListView>("ListView_items"),
                                       {.model = widget("Panel_option"),
                                        .count = m_options.size(),
                                        .fill = [this](Widget& cell, size_t i) { drawCell(cell, i); },
                                        .columns = kColumns});
    }

    void drawCell(Widget& cell, size_t index) {
        ItemIcon& icon = showIcon(cell.get("Panel_item"), iconOf(m_options[index]));
        icon.setMark(ItemIcon::Mark::Use, false);
        cell.get("Image_selected").setVisible(m_chosen == index);
        addTouchEventListenerWithType(cell, [this, index] { tap(index); });
    }

    void tap(size_t index) {
        // A second tap on the marked option clears it: with 2 marked, tapping 2 leaves nothing
        // marked and tapping 3 moves the mark to 3.
        m_chosen = m_chosen == index ? std::nullopt : std::optional(index);
        for (size_t i = 0; i < m_cells->count(); ++i) {
            // A cell that cannot be had yet is skipped; drawCell sets its mark from m_chosen when
            // it is filled.
            if (const Handle<Widget> cell = m_cells->cell(i)) cell->get("Image_selected").setVisible(m_chosen == i);
        }
    }

    void choose() {
        // With nothing marked the button does nothing and the popup stays open.
        if (!m_chosen) return;
        item::MSG_ITEM_USE_REQ request;
        request.set_item_id(args().bagRecord->id());
        request.set_num(1);
        // Its place among the options shown, from 1, not in the whole list of the row.
        request.set_index(static_cast<uint32_t>(*m_chosen + 1));
        sendOnce(request, [self = whileOpen(*this)](const item::MSG_ITEM_USE_RESP& reply) {
            if (!succeeded(reply)) return;
            g_award(reply.award());
            if (self) self->close();
        });
    }

    std::vector<ItemCount> m_options;
    std::optional<size_t> m_chosen;
    Handle<StagedCells> m_cells;
};

const RegisterScreen<UITipsSelect> registration;
}  // namespace
}  // namespace tarn
