// Writes a comment for the local cup's screen, for gold; after one is sent the next waits out a cooldown, which
// outlives the dialog.
#include <optional>

#include "arena/rules/CupRules.h"
#include "base/Clock.h"
#include "base/KeptText.h"
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "proto/arena.pb.h"
#include "screens/InputFields.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/arena.h"

namespace tarn {
namespace {
constexpr TextId kSend{314};
constexpr TextId kLength{4736};
constexpr TextId kPrompt{4752};

/// Until when, on the device clock, sending waits; shared by every opening of the dialog.
std::optional<int64_t> g_ArenaBulletTime;

class UIArenaHighBullet final : public Screen<route::UIArenaHighBullet> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_sure", [this] { sendBulletMsg(); });
        widget<Label>("Text_cost_coin").setText(tunable(Tunable::BulletCommentGold));
        g_replaceInputFiled(widget<EditBox>("TextField_notice_des"),
                            {.fontColor = kFieldInk, .initText = std::string(g_getStrById(kPrompt))});
        update(0);
    }

    void update(float) override {
        const int64_t left = g_ArenaBulletTime ? *g_ArenaBulletTime - Clock::current().nowSeconds() : 0;
        Widget& button = widget("Button_sure");
        auto& label = widget<Label>("Text_sure");
        const bool waiting = left > 0;
        button.setGreyTree(waiting);
        button.setTouchEnabled(!waiting);
        if (!waiting) return label.setText(g_getStrById(kSend));
        label.setText(m_caption.format("%s%d", TextValue::borrowed(g_getStrById(kSend)), left));
    }

    void sendBulletMsg() {
        if (tunable(Tunable::BulletCommentGold) > ItemCache::getItemCount(itemId::kGold))
            return g_showItemNotEnough(itemId::kGold);
        const std::string text = widget<EditBox>("TextField_notice_des").text();
        if (!isSendableComment(text)) return g_showTipsById(kLength);
        arena::MSG_ARENA_CHAMP_SEND_BULLET_REQ request;
        request.set_context(text);
        // Gold: a second tap before the reply would pay twice. The comment joins the cup's list from the reply.
        sendOnce(request, [self = whileOpen(*this)](const arena::MSG_ARENA_CHAMP_SEND_BULLET_RESP& reply) {
            if (!succeeded(reply)) return;
            g_ArenaBulletTime = Clock::current().nowSeconds() + tunable(Tunable::BulletCommentCooldownSeconds);
            if (self) self->close();
        });
    }

    KeptText m_caption;
};

const RegisterScreen<UIArenaHighBullet> registration;

}  // namespace
}  // namespace tarn
