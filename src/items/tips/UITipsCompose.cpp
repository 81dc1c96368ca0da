// How many times to compose a stack of fragments into what they make.
#include "cache/ItemCache.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Label.h"
#include "items/rules/Counts.h"
#include "items/tips/CountField.h"
#include "proto/item.pb.h"
#include "screens/Screen.h"
#include "screens/routes/items.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kCompose{5502};

// Opening the dialog looks up the fragment's row and the owned stack and sets up the count; the
// compose button then sends the chosen count for the same configid.
class UITipsCompose final : public Screen<route::UITipsCompose> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        const TAB_Item& item = *g_tab<TAB_Item>(args().configid);
        // Must come before the count is set up, which reads the pieces through u_ComposeID.
        if (!item.u_ComposeID) fail("item {} composes into nothing", item.id);
        const int64_t owned = ItemCache::getItemCount(item.id);
        widget<Label>("Text_name").setText(item.s_Name);
        showIcon(widget("Panel_item"), {.configid = item.id, .star = item.Star});
        addTouchEventListenerWithType("Button_compose", [this] { compose(); }, {.text = kCompose});
        // The owned stack and the pieces that one compose takes set the upper limit. The callback
        // is null because nothing else in the dialog depends on the number.
        m_count.emplace(*this, timesAffordable(owned, item.u_ComposeID->pieces), GreyFirst::Add, nullptr);
    }

    void compose() {
        // A count below 1 sends no request and leaves the dialog open.
        if (m_count->value() < 1) return;
        item::MSG_ITEM_COMPOSE_REQ request;
        request.set_item_id(args().configid);
        request.set_num(static_cast<uint32_t>(m_count->value()));
        // The bag shows what they made; the dialog only waits for it.
        sendOnce(request, [self = whileOpen(*this)](const item::MSG_ITEM_COMPOSE_RESP& reply) {
            if (self && succeeded(reply)) self->close();
        });
    }

    // Optional because the field looks up its widgets as it is built, which has to wait until
    // createNode has run.
    std::optional<CountField> m_count;
};

const RegisterScreen<UITipsCompose> registration;
}  // namespace
}  // namespace tarn
