// What a one-key compose of one equipment type would make and cost, asked anew when the popup opens, and its
// confirmation.
#include <algorithm>

#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "items/rules/Forge.h"
#include "net/NetWorkManager.h"
#include "proto/item.pb.h"
#include "screens/Screen.h"
#include "screens/ShownInTurn.h"
#include "screens/Toasts.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/items.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "screens/text/RichText.h"
#include "widgets/ItemTips.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kCostLine{350};
constexpr TextId kConfirm{6116};
constexpr size_t kColumns = 5;
constexpr float kCostMargin = 20;

class UIEquipSynthesizes final : public Screen<route::UIEquipSynthesizes> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_Sure", [this] { confirm(); }, {.text = kConfirm});
        widget("Text_cost").setVisible(false);

        item::MSG_ITEM_AUTO_COMPOSE_PRE_REQ request;
        request.set_itemtype(static_cast<uint32_t>(args().itemType));
        NetWorkManager::sendMsg(request);
    }

    /// Any preview, its own or the forge's.
    void onMessage(const Inbound& message) override {
        if (const auto* reply = message.success<item::MSG_ITEM_AUTO_COMPOSE_PRE_RESP>()) drawPreview(previewOf(*reply));
    }

    void drawPreview(ComposePreview preview) {
        if (!preview.cost) return;
        m_preview = std::move(preview);
        Label& cost = widget<Label>("Text_cost");
        RichText& line = g_createRichLabelByCopy(
            cost, formatText(g_getStrById(kCostLine), m_preview->cost->id, g_getBigNumString(m_preview->cost->count)));
        // As wide as its text and a margin, and no wider than the label that it stands in for.
        line.setTextArea({std::min(cost.width(), line.width() + kCostMargin), 0});
        widget<ListView>("ListView_items").removeAllItems();
        g_createListViewItem(widget<ListView>("ListView_items"),
                             {.model = widget("Panel_item"),
                              .count = m_preview->items.size(),
                              .fill =
                                  [this](Widget& cell, size_t index) {
                                      const ItemCount& made = m_preview->items[index];
                                      const auto row = g_tab<TAB_Item>(made.id);
                                      showIcon(cell, {.configid = made.id,
                                                      .count = made.count,
                                                      .star = row ? std::optional(row->Star) : std::nullopt});
                                      g_showItemTips(cell, {.configid = made.id, .score = 0});
                                  },
                              .columns = kColumns});
    }

    void confirm() {
        if (!m_preview) return;
        if (ItemCache::getItemCount(itemId::kGold) < m_preview->cost->count) return g_showItemNotEnough(itemId::kGold);
        item::MSG_ITEM_AUTO_COMPOSE_REQ request;
        request.set_itemtype(static_cast<uint32_t>(args().itemType));
        // Gold: a second press before the reply would pay twice.
        sendOnce(request,
                 [made = m_preview->items, self = whileOpen(*this)](const item::MSG_ITEM_AUTO_COMPOSE_RESP& reply) {
                     if (!succeeded(reply)) return;
                     // What the preview promised is what the player is shown, once an earlier award has been.
                     g_openInTurn(route::UIReward,
                                  [made] { g_openDlgWithName(route::UIReward, {toRewards(made)}, Layer::_tips); });
                     if (self) self->close();
                 });
    }

    std::optional<ComposePreview> m_preview;
};

const RegisterScreen<UIEquipSynthesizes> registration;
}  // namespace
}  // namespace tarn
