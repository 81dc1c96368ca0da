// What a draw of the treasure street gave, with a button that draws the same again. It draws again only while the
// turntable is open: without it no screen would show what the draw gave.
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "home/lucky/LuckyDraws.h"
#include "home/lucky/rules/WheelRules.h"
#include "proto/turntable.pb.h"
#include "runtime/AudioUtils.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/activities.h"
#include "widgets/ItemTips.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/rewards/CenteredRow.h"

namespace tarn {
namespace {
constexpr TextId kAgain{4503};
constexpr TextId kConfirm{4513};
constexpr int kTitleEffect = 6;
// Up to four awards stand centred in one row; from the fifth on they go into a grid this wide.
constexpr size_t kColumns = 4;
constexpr float kReopenDelay = 0.1f;

class UILuckyReward final : public Screen<route::UILuckyReward> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_sure", [this] { close(); }, {.text = kConfirm});
        addTouchEventListenerWithType("Button_again", [this] { drawAgain(); });

        AudioUtils::playEffect("ui_getgoodsmall");
        GameEffect::createEffect(EffectKind::uieffect, kTitleEffect, {.animation = "animation_1", .isRemove = false})
            .centerIn(widget("Panel_title_effect"));
        drawAwards();

        // A wheel type without draw options leaves m_ticket at 0, and update() then keeps the
        // again button off.
        if (const auto options = drawOptionsOf(args().chooseType)) {
            m_ticket = options->single.ticket;
            // The number of awards shown decides what is repeated: two awards on wheel type 1
            // repeat one draw for one ticket, three repeat the multi draw with its own count and
            // price.
            m_repeat = repeatOf(args().chooseType, args().reward.size(),
                                {.draws = options->multi.draws, .tickets = options->multi.tickets});
        }
        setCaption(widget("Button_again"), formatText(g_getStrById(kAgain), m_repeat.draws));
        widget<Image>("Image_again_ticket").setPicture(fmt::format("res/icon/Item/item_{}.png", m_ticket));
        widget<Label>("Text_again_count").setText(m_repeat.tickets);
        // Sets the button's state at once; it has to follow the lookup above, since a ticket still
        // at 0 would turn the button off.
        update(0);
    }

    void update(float) override {
        const bool canRepeat = m_ticket != 0 && isScreenOpen(route::UILucky);
        // The empty optional equals neither true nor false, so the first call always sets the
        // button; later calls touch it only when the answer changes.
        if (canRepeat == m_canRepeat) return;
        m_canRepeat = canRepeat;
        Widget& again = widget("Button_again");
        again.setEnabled(canRepeat);
        if (canRepeat) {
            g_disGray(again);
        } else {
            g_gray(again);
        }
    }

    void drawAwards() {
        ListView& list = widget<ListView>("ListView_reward");
        Widget& model = widget("Panel_goods");
        const auto fill = [this](Widget& cell, size_t index) {
            const Reward& award = args().reward[index];
            const auto item = g_tab<TAB_Item>(award.configid);
            // An award without a row in the item table still gets its cell, with an empty name.
            cell.get<Label>("Text_name").setText(item ? item->s_Name : std::string_view());
            showItem(cell.get<Widget>("Panel_item"), {.configid = award.configid, .count = award.count});
        };
        const size_t count = args().reward.size();
        if (count <= kColumns) return addCenteredRow(list, model, count, list.itemMargin(), fill);
        list.removeAllItems();
        g_createListViewItem(list, {.model = model, .count = count, .fill = fill, .columns = kColumns});
    }

    void drawAgain() {
        if (!m_canRepeat.value_or(false)) return;
        // Counted here before anything is sent: a shortage ends in the not-enough notice, and this
        // screen stays open with its awards.
        if (ItemCache::getItemCount(m_ticket) < m_repeat.tickets) return g_showItemNotEnough(m_ticket);
        // Copied out of the arguments because the reply may arrive after this screen has gone.
        const uint32_t wheel = args().chooseType;
        turntable::MSG_TURNTABLE_RURN_REQ request;
        request.set_ttype(wheel);
        request.set_count(static_cast<uint32_t>(m_repeat.draws));
        // No spin for a repeated draw: this screen makes way, and comes back with the new awards.
        sendOnce(request, [self = whileOpen(*this), wheel](const turntable::MSG_TURNTABLE_RURN_RESP& reply) {
            // A failed draw leaves this screen and its old awards in place.
            if (!succeeded(reply)) return;
            if (self) self->close();
            // Only values are captured, as this screen is closed by the time the delay ends; the
            // awards are converted now because the reply is only borrowed for the call. If the
            // player closed the screen earlier, the new awards still open.
            g_delay(kReopenDelay, [reward = toRewards(reply.award()), wheel] {
                g_openDlgWithName(route::UILuckyReward, {.reward = reward, .chooseType = wheel});
            });
        });
    }

    int m_ticket = 0;
    Repeat m_repeat;
    /// Drawn on the first update; the turntable may close while this is open.
    std::optional<bool> m_canRepeat;
};

const RegisterScreen<UILuckyReward> registration;
}  // namespace
}  // namespace tarn
