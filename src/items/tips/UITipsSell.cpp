// Sells part or all of one stack of the bag for gold, or resolves it into its first product.
#include "base/Format.h"
#include "cache/ItemCache.h"
#include "data/rules/Items.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "items/tips/CountField.h"
#include "proto/item.pb.h"
#include "screens/Screen.h"
#include "screens/routes/items.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// Ids of the two captions for the same button; `onInit` picks one by whether the popup was opened
// to resolve or to sell.
constexpr TextId kSell{60};
constexpr TextId kResolve{95};

class UITipsSell final : public Screen<route::UITipsSell> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        const auto& record = args().item.bagRecord;
        // The stack's own id is what the requests carry, so without a bag record there would be
        // nothing to name to the server.
        if (!record) fail("the sale of item {} names no stack of the bag", args().item.configid);
        const TAB_Item& item = *g_tab<TAB_Item>(args().item.configid);
        const item::Item* live = ItemCache::getItemInfo(record->id());
        if (!live) fail("stack {} is no longer in the bag", record->id());
        // The limit comes from the cache's present count, not from the record passed in, which may
        // have been taken before the stack changed.
        m_largest = static_cast<int64_t>(live->count());
        // `front()` is called on this list further down and again in `yieldOf`, neither of which
        // tests for an empty one, so the popup must stop here.
        if (args().resolve && item.u_Decompose.empty()) fail("item {} resolves into nothing", item.id);

        widget<Label>("Text_name").setText(item.s_Name);
        const bool equipment = item.ButtonType == ItemTab::Equipment;
        showIcon(widget("Panel_item"),
                 {.configid = item.id, .star = equipment ? std::optional(item.Star) : std::nullopt});
        const std::string picture = args().resolve
                                        ? fmt::format("res/icon/Item/item_{}.png", item.u_Decompose.front().id)
                                        : fmt::format("res/icon/Item/item_{}.png", itemId::kGold);
        widget<Image>("Image_money").setPicture(picture);
        addTouchEventListenerWithType("Button_sell", [this] { act(); }, {.text = args().resolve ? kResolve : kSell});
        // Comes after `m_largest` is set, since the field takes its upper limit from it, and each
        // change of the number redraws the yield.
        m_count.emplace(*this, m_largest, GreyFirst::Reduce, [this] { drawYield(); });
    }

    // Multiplies in 64 bits because `number` is one. Selling 3 at a price of 50 gives 150;
    // resolving 3 whose first product has a count of 2 gives 6.
    int64_t yieldOf(int64_t number) const {
        const TAB_Item& item = *g_tab<TAB_Item>(args().item.configid);
        return number * (args().resolve ? item.u_Decompose.front().count : item.SellPrice);
    }

    // Until `m_count` holds a field, the whole stack counts as chosen, so a call during the
    // field's construction has a number to show too.
    void drawYield() { widget<Label>("Text_money").setText(yieldOf(m_count ? m_count->value() : m_largest)); }

    void act() {
        // An empty stack has nothing to sell, and none of it is asked for.
        if (m_count->value() < 1) return;
        // The field named `itemid` in both requests takes the id of the stack, not the `configid`
        // that the tables use.
        const uint64_t stack = args().item.bagRecord->id();
        const auto number = static_cast<uint32_t>(m_count->value());
        if (args().resolve) {
            item::MSG_ITEM_RESOLVE_REQ request;
            request.set_itemid(stack);
            request.set_count(number);
            return sendOnce(request, [self = whileOpen(*this)](const item::MSG_ITEM_RESOLVE_RESP& reply) {
                if (self && succeeded(reply)) self->close();
            });
        }
        item::MSG_ITEM_SINGLE_SELL_REQ request;
        request.set_itemid(stack);
        request.set_num(number);
        // The popup works out what the sale brought; the reply only says that it was made.
        const int64_t gold = yieldOf(number);
        // The gold is worked out beforehand and captured by value because `yieldOf` needs the
        // popup, which may be closed when the reply arrives. The reward is shown even then; only
        // `close()` depends on `self`.
        sendOnce(request, [self = whileOpen(*this), gold](const item::MSG_ITEM_SINGLE_SELL_RESP& reply) {
            if (!succeeded(reply)) return;
            g_openDlgWithName(route::UIReward, {{{.configid = itemId::kGold, .count = gold}}}, Layer::_view);
            if (self) self->close();
        });
    }

    int64_t m_largest = 0;
    std::optional<CountField> m_count;
};

const RegisterScreen<UITipsSell> registration;
}  // namespace
}  // namespace tarn
