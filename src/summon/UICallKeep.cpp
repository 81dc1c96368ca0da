// The points box of the summon hall: once the summons have filled it, a player of enough VIP level opens it for a hero.
#include "base/Format.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "engine/widgets/Label.h"
#include "proto/hero.pb.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/summon.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {
constexpr TextId kVipNeeded{121};
constexpr TextId kOpen{4401};

class UICallKeep final : public Screen<route::UICallKeep> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_get", [this] { claim(); }, {.text = kOpen});
        widget<Label>("Text_des").setText(formatText(g_getStrById(kVipNeeded), vipNeeded()));
        redrawOn<PlayerCache>(&UICallKeep::drawButton);
    }

    static int64_t vipNeeded() { return tunable(Tunable::SummonBoxVipLevel); }

    /// Whether the box is full is the opener's word; the VIP level follows the record.
    void drawButton() {
        Widget& button = widget("Button_get");
        const bool full = args().full;
        button.setBright(full);
        button.setEnabled(full);
        if (full && g_player.vipLv >= vipNeeded()) {
            g_disGray(button);
        } else {
            g_gray(button);
        }
    }

    void claim() {
        // The points are spent: a second tap before the reply would ask twice.
        sendOnce(msg::MSGID_HERO_ACCRUED_CATCH_REQ,
                 [self = whileOpen(*this)](const hero::MSG_HERO_ACCRUED_CATCH_RESP& reply) {
                     if (!succeeded(reply)) return;
                     g_award(reply.award());
                     if (self) self->close();
                 });
    }
};

const RegisterScreen<UICallKeep> registration;
}  // namespace
}  // namespace tarn
