// The chest dialog: what has piled up, and the button that claims it.
#include "cache/PlayerCache.h"
#include "engine/widgets/Label.h"
#include "idle/chest/IdleChest.h"
#include "net/NetWorkManager.h"
#include "proto/box.pb.h"
#include "proto/chapter.pb.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/idle.h"
#include "screens/text/Amounts.h"
#include "widgets/Rewards.h"
#include "widgets/icons/GoodsGrid.h"

namespace tarn {
namespace {
constexpr TextId kClaim{126};
constexpr TextId kDropPreview{3456};

class UIHookReward final : public Screen<route::UIHookReward> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_get", [this] { claim(); }, {.text = kClaim});
        addTouchEventListenerWithType("Button_drop_show", [] { g_openDlgWithName(route::UIHookDropShow); },
                                      {.text = kDropPreview});
        drawIdleRates(root(), "Text_drop_", g_player.levelid);
        update(0);
        send(msg::MSGID_CHAPTER_HANGUP_AWARD_REQ,
             [self = whileOpen(*this)](const chapter::MSG_CHAPTER_HANGUP_AWARD_RESP& contents) {
                 if (self && succeeded(contents)) self->showContents(contents);
             });
    }

    void update(float) override {
        m_accrued = accruedSeconds(chestCapSeconds());
        widget<Label>("Text_reward_time").setText(g_getLeaveTimeH(m_accrued));
    }

    /// A second tap before the reply sends a second claim, whose reply finds the dialog closed.
    void claim() {
        send(msg::MSGID_BOX_AWARD_REQ, [self = whileOpen(*this)](const box::MSG_BOX_AWARD_RESP& claim) {
            if (self && succeeded(claim)) self->showClaimed();
        });
    }

    /// The popup shows what the chest listed. The reply's awards are what went into the bag, chance finds and all,
    /// and the bag shows them.
    void showClaimed() {
        g_openDlgWithName(route::UIHangUp, {std::exchange(m_preview, {}), m_accrued});
        close();
    }

    void showContents(const chapter::MSG_CHAPTER_HANGUP_AWARD_RESP& contents) {
        m_preview.clear();
        for (const box::Box& entry : contents.box())
            m_preview.push_back({static_cast<int>(entry.itemid()), entry.itemcount()});
        Widget& anchor = widget("Panel_effect_action");
        g_playUIeffect(kChestEffect, {.animation = "animation_4", .loop = Loop::Once})
            .addTo(anchor, {anchor.width() / 2, 0});
        fillGoodsGrid(widget<ListView>("ListView_goods"), widget("Panel_item"), iconsOf(m_preview));
    }

    std::vector<Reward> m_preview;
    int64_t m_accrued = 0;
};

const RegisterScreen<UIHookReward> registration;
}  // namespace
}  // namespace tarn
