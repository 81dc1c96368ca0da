// Asks before a sanctum's advancement goes back to its beginning, with what the steps made so far cost and give back.
#include "heroes/cache/SacristyCache.h"
#include "proto/hallow.pb.h"
#include "screens/Screen.h"
#include "screens/routes/heroes.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kCancel{74};
constexpr TextId kReset{2755};

class UIMyHeroSacristyReset final : public Screen<route::UIMyHeroSacristyReset> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_cancel", [this] { close(); }, {.text = kCancel});
        addTouchEventListenerWithType("Button_sure", [this] { resetAdvance(); }, {.text = kReset});
        std::vector<ItemCount> refund;
        if (const auto hallow = SacristyCache::standingOf(args().race)) refund = hallowResetRefund(*hallow);
        std::vector<IconSpec> icons;
        for (const ItemCount& item : refund) icons.push_back(iconOf(item));
        showIconRow(widget("Panel_items"), icons, {.side = 100});
    }

    /// The cache takes the reply; the dialog stays open when it is refused.
    void resetAdvance() {
        hallow::MSG_HALLOW_ADV_RESET_REQ request;
        request.set_configid(static_cast<uint32_t>(args().race));
        sendOnce(request, [self = whileOpen(*this)](const hallow::MSG_HALLOW_ADV_RESET_RESP& reply) {
            if (!succeeded(reply)) return;
            if (self) self->close();
            g_award(reply.award());
        });
    }
};

const RegisterScreen<UIMyHeroSacristyReset> registration;
}  // namespace
}  // namespace tarn
