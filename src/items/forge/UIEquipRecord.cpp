// The player's past compositions, newest first: when, at what price, and what they made.
#include "data/rules/Attributes.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "items/rules/Forge.h"
#include "proto/item.pb.h"
#include "screens/Screen.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/items.h"
#include "screens/text/Amounts.h"
#include "widgets/ItemTips.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {

class UIEquipRecord final : public Screen<route::UIEquipRecord> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        // Hidden until the answer is in, so that the player is not told of an empty log while it
        // is still on its way. A failed reply leaves it hidden.
        widget("Image_no_list").setVisible(false);
        // The handle turns false once the screen has closed, so a late reply is dropped before it
        // touches the screen.
        send(msg::MSGID_ITEM_COMPOSE_LOG_REQ, [self = whileOpen(*this)](const item::MSG_ITEM_COMPOSE_LOG_RESP& reply) {
            if (self && succeeded(reply)) self->drawLog(logLinesOf(reply));
        });
    }

    void drawLog(std::vector<LogLine> lines) {
        // The fill callback reads m_lines by index, so the lines must be in the member before the
        // list is built; the parameter ends with this call.
        m_lines = std::move(lines);
        widget("Image_no_list").setVisible(m_lines.empty());
        g_createListViewItem(widget<ListView>("ListView_records"),
                             {.model = widget("Panel_record"),
                              .count = m_lines.size(),
                              .fill = [this](Widget& row, size_t index) { fillRow(row, m_lines[index]); }});
    }

    static void fillRow(Widget& row, const LogLine& line) {
        row.get<Label>("Text_time").setText(logTimeText(line.time));
        row.get("Panel_cost").setVisible(line.cost.has_value());
        if (line.cost) {
            row.get<Label>("Text_cost").setText(line.cost->count);
            row.get<Image>("Image_cost").setPicture(fmt::format("res/icon/Item/item_{}.png", line.cost->id));
        }
        std::vector<IconSpec> made;
        for (const ItemCount& item : line.made) {
            const auto itemRow = g_tab<TAB_Item>(item.id);
            // An item without a table row is still listed, only without a star.
            made.push_back({.configid = item.id,
                            .count = item.count,
                            .star = itemRow ? std::optional(itemRow->Star) : std::nullopt});
        }
        // The icons' own tips are switched off because the loop below attaches tips that carry the
        // equipment score. Icons and line.made are matched by index, so the loop ends with the
        // shorter of the two and passes over an icon that is not there.
        const auto icons = showIconRow(row.get("ListView_made"), made, {.centered = false, .tips = false});
        for (size_t i = 0; i < icons.size() && i < line.made.size(); ++i) {
            const int id = line.made[i].id;
            if (icons[i]) g_showItemTips(*icons[i], {.configid = id, .score = g_getEquipScore(id)});
        }
    }

    std::vector<LogLine> m_lines;
};

const RegisterScreen<UIEquipRecord> registration;
}  // namespace
}  // namespace tarn
